#pragma once

#include <nlohmann/json.hpp>

#include "core/records/game.h"
#include "core/records/team.h"

// JSON forms of the records, keyed by their field names. Derived values (typeName,
// kindName, periodName, scores) are written for readers and ignored when reading.
namespace record_json {

nlohmann::ordered_json fromTeam(const Team& team, bool withFileName);
nlohmann::ordered_json fromGame(const Game& game, const GameStoredPaths& stored);

// Throw ToolError naming the field when the JSON is not a valid record.
Team toTeam(const nlohmann::ordered_json& j);
Game toGame(const nlohmann::ordered_json& j, GameStoredPaths& stored);

}  // namespace record_json
