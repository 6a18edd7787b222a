#pragma once

#include <nlohmann/json.hpp>

#include "core/records/game.h"
#include "core/records/league_rules.h"

// The game as the live feed gives it, without its play-by-play entries: header, score,
// period, the clock as the game last kept it, and for each team the fouls, bonus and time outs of
// the moment, the box score lines of its roster with the team's totals, and its shots on the court
// picture.
namespace live_game_json {

inline constexpr int kFormatVersion = 1;

nlohmann::ordered_json of(const Game& game, const LeagueRules& rules);

}  // namespace live_game_json
