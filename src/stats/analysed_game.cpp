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
                                     Game& game, std::vector<LeftOutGame>& leftOut,
                                     AnalysedEvents events) {
    game = Game(false);
    std::string error;
    auto choose = [&](const Game& teams) {
        if (events == AnalysedEvents::BothSides) {
            return EventLists::Both;
        }
        std::optional<Side> side = findTeamSide(teams, teamName);
        if (!side) {
            return EventLists::None;
        }
        return *side == Side::Home ? EventLists::Home : EventLists::Visitor;
    };
    if (!game.load(path, &error, choose)) {
        leftOut.push_back({path, LeftOutGame::Reason::Unreadable, error});
        return std::nullopt;
    }
    std::optional<Side> side = findTeamSide(game, teamName);
    if (!side) {
        leftOut.push_back({path, LeftOutGame::Reason::WithoutTeam, {}});
    }
    return side;
}
