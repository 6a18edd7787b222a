#include "core/stats/analysed_game.h"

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
    // The side is found once, from the teams, before any event is decoded.
    std::optional<Side> side;
    auto choose = [&](const Game& teams) {
        side = findTeamSide(teams, teamName);
        if (events == AnalysedEvents::BothSides) {
            return EventLists::Both;
        }
        if (!side) {
            return EventLists::None;
        }
        return *side == Side::Home ? EventLists::Home : EventLists::Visitor;
    };
    if (!game.load(path, &error, choose)) {
        leftOut.push_back({path, LeftOutGame::Reason::Unreadable, error});
        return std::nullopt;
    }
    if (!side) {
        leftOut.push_back({path, LeftOutGame::Reason::WithoutTeam, {}});
    }
    return side;
}
