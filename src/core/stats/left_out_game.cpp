#include "core/stats/left_out_game.h"

#include <filesystem>

namespace {

std::string reasonText(const LeftOutGame& game, const std::string& team) {
    return game.reason == LeftOutGame::Reason::Unreadable ? "cannot be read" : "without " + team;
}

}  // namespace

std::string leftOutText(const std::vector<LeftOutGame>& games, int gameCount,
                        const std::string& team) {
    if (games.empty()) {
        return {};
    }
    std::string text = std::to_string(games.size()) + " of " + std::to_string(gameCount) +
                       (gameCount == 1 ? " game" : " games") +
                       (games.size() == 1 ? " was" : " were") + " left out: ";
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::filesystem::path(games[i].path).filename().string() + " (" +
                reasonText(games[i], team) + ")";
    }
    return text;
}
