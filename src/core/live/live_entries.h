#pragma once

#include <nlohmann/json.hpp>

#include "core/records/game.h"

// The play-by-play entries of the feed, oldest first, each as an object with its order,
// period label, team ("home" or "visitor"), player, number, type, kind, text, the running
// score after it and whether the order is estimated.
namespace live_entries {

nlohmann::ordered_json of(const Game& game);

// "Q1".."Q4" ("H1", "H2" in halves), then "OT1", "OT2", ...
std::string periodLabel(int period, bool usesHalves);

}  // namespace live_entries
