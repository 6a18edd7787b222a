#pragma once

#include <string>

#include "core/records/game.h"

// The test a team's starting lineup must pass before a game starts: each of the floor slots
// 1 to 5 held by exactly one player; bench players do not count.
namespace lineup_check {

enum class Fault { None, Incomplete, Duplicates };

constexpr const char* kCaption = "Lineup Error";

// The first faulty slot's fault, slots taken in order 1 to 5.
Fault checkLineup(const Roster& roster);

// "Incomplete Home Team Starting Lineup!", "Duplicates in Visiting Team Starting Lineup", ...
std::string faultMessage(Fault fault, Side side);

}  // namespace lineup_check
