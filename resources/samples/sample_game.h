#pragma once

#include "core/records/game.h"
#include "core/records/league_rules.h"

// A complete four-quarter sample game between the two sample teams, played out possession
// by possession from a fixed seed and recorded through the rules engine.
namespace sample_game {

constexpr const char* kFile = "sample.gam";

Game play(const LeagueRules& rules);

}  // namespace sample_game
