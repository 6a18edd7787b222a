#include "stats/analysed_game.h"

std::optional<Side> findTeamSide(const Game& game, const std::string& teamName) {
    for (Side side : {Side::Visitor, Side::Home}) {
        if (game.team(side).teamName == teamName) {
            return side;
        }
    }
    return std::nullopt;
}

std::optional<Side> readAnalysedGame(const std::string& path, const std::string& teamName,
                                     Game& game, std::vector<LeftOutGame>& leftOut) {
    game = Game(false);
    std::string error;
    if (!game.load(path, &error)) {
        leftOut.push_back({path, LeftOutGame::Reason::Unreadable, error});
        return std::nullopt;
    }
    std::optional<Side> side = findTeamSide(game, teamName);
    if (!side) {
        leftOut.push_back({path, LeftOutGame::Reason::WithoutTeam, {}});
    }
    return side;
}
