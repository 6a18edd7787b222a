#pragma once

#include <optional>
#include <string>

#include "core/records/game.h"

// What the commands that read one game file share.
namespace game_input {

// The game in the file with its scores worked out; a file that cannot be read is a ToolError.
Game load(const std::string& path);
// The side a --team keyword names: "home" or "visitor"; none for any other (both).
std::optional<Side> side(const std::string& team);

}  // namespace game_input
