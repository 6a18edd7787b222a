#pragma once

#include <nlohmann/json.hpp>

#include "core/records/game.h"
#include "core/scoring/play_by_play.h"

// The play-by-play entries as the feed and hoopsy-tool pbp --json give them, oldest first:
// each line's order, period label, team ("home" or "visitor"), player, number, type, kind,
// text, the running score after it, whether the order is estimated, and its follow-ups.
namespace live_entries {

nlohmann::ordered_json entryJson(const PlayByPlay& pbp, const PlayLine& line);
// Every line of the game.
nlohmann::ordered_json of(const Game& game);

}  // namespace live_entries
