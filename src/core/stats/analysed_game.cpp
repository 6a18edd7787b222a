#include "core/stats/analysed_game.h"

std::optional<Side> findTeamSide(const Game& game, const std::string& teamName) {
    for (Side side : {Side::Visitor, Side::Home}) {
        if (game.team(side).teamName == teamName) {
            return side;
        }
    }
    return std::nullopt;
}

AnalysedGame readAnalysedGame(const std::string& path, const std::string& teamName,
                              AnalysedEvents events) {
    AnalysedGame read;
    std::string error;
    // The side is found once, from the teams, before any event is decoded.
    auto choose = [&](const Game& teams) {
        read.side = findTeamSide(teams, teamName);
        if (events == AnalysedEvents::BothSides) {
            return EventLists::Both;
        }
        if (!read.side) {
            return EventLists::None;
        }
        return *read.side == Side::Home ? EventLists::Home : EventLists::Visitor;
    };
    if (!read.game.load(path, &error, choose)) {
        read.side.reset();
        read.leftOut = LeftOutGame{path, LeftOutGame::Reason::Unreadable, error};
    } else if (!read.side) {
        read.leftOut = LeftOutGame{path, LeftOutGame::Reason::WithoutTeam, {}};
    }
    return read;
}
