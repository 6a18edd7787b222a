#pragma once

#include <algorithm>
#include <string>

#include "core/records/game.h"

// A game of two seven-player teams: numbers 1..7 (home "H1".."H7", visitors "V1".."V7"),
// the first five of each on the floor in slots 1..5, the last two on the bench.
inline Game liveGame(bool halves = false) {
    Game game(halves);
    const auto fill = [](Team& team, const char* teamName, const char* prefix) {
        team.teamName = teamName;
        team.coach = std::string(teamName) + " Coach";
        for (int i = 1; i <= 7; ++i) {
            Player p;
            p.name = prefix + std::to_string(i);
            p.number = static_cast<std::int16_t>(i);
            p.floorSlot = static_cast<std::int16_t>(i <= kFloorSlots ? i : 0);
            p.position = slotPosition(p.floorSlot, position::kForward);
            team.roster.append(p);
        }
    };
    fill(game.homeTeam, "Harbor Hawks", "H");
    fill(game.visitorTeam, "Valley Vipers", "V");
    game.header.month = 3;
    game.header.day = 14;
    game.header.year = 97;
    return game;
}

// count events recorded into game, free throws made and missed by every player in turn over
// four quarters, with the fourth being played: a game as long as a measurement needs.
inline void recordFreeThrows(Game& game, int count) {
    for (int i = 0; i < count; ++i) {
        const Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
        const auto& players = game.team(side).roster.players;
        GameEvent e;
        e.player = players[static_cast<std::size_t>(i / 2) % players.size()];
        e.type = event_type::kShot;
        e.shotResult = i % 3 == 0 ? shot_result::kFreeThrowMissed : shot_result::kFreeThrowMade;
        e.period = static_cast<std::int16_t>(std::min(3, i * 4 / std::max(count, 1)));
        game.addEvent(side, e);
    }
    game.currentPeriod = count > 0 ? 3 : 0;
    game.recomputeScores();
}

// The live game with both benches filled up to players a team, "Bench 8", "Bench 9", ...
// numbered on from the last.
inline Game liveGameOf(int players) {
    Game game = liveGame();
    for (Team* team : {&game.homeTeam, &game.visitorTeam}) {
        while (team->roster.playerCount() < players) {
            Player p;
            p.name = "Bench " + std::to_string(team->roster.playerCount() + 1);
            p.number = static_cast<std::int16_t>(team->roster.playerCount() + 1);
            team->roster.append(p);
        }
    }
    return game;
}
