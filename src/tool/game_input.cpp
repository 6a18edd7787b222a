#include "tool/game_input.h"

#include "tool/tool_command.h"

namespace game_input {

Game load(const std::string& path) {
    Game game(false);
    std::string error;
    if (!game.load(path, &error)) {
        throw ToolError(error);
    }
    game.recomputeScores();
    return game;
}

std::optional<Side> side(const std::string& team) {
    if (team == "home") {
        return Side::Home;
    }
    if (team == "visitor") {
        return Side::Visitor;
    }
    return std::nullopt;
}

}  // namespace game_input
