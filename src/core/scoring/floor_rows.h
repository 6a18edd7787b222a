#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/game.h"
#include "core/records/lineup_figures.h"

// The figures from the time on the floor as rows of text for a game's summary: each player's
// minutes and plus/minus, and each team's top lineups. Where a figure is not known the row
// says so rather than showing zero. The first row of each table is its heading.
namespace floor_rows {

using Rows = std::vector<std::vector<std::string>>;

inline constexpr const char* kNotKnown = "not known";
// The lineups a summary shows of each team.
inline constexpr int kTopLineups = 3;

// Player, MIN, +/-: a row per team naming it, then a row per player who was on the floor.
Rows players(const Game& game, const GameLineupFigures& figures);
// Lineup, MIN, PF, PA, +/-: the top lineups of each team, by time, or by plus/minus when the
// time is not known; the heading says which.
Rows lineups(const Game& game, const GameLineupFigures& figures, int count = kTopLineups);

// A figure's text: the time as "12:05", the plus/minus with its sign, kNotKnown without.
std::string timeText(const std::optional<int>& tenths);
// The names of a lineup, comma-separated.
std::string namesText(const std::vector<std::string>& names);

}  // namespace floor_rows
