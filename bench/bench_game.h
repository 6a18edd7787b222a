#pragma once

#include <string>

#include "core/records/game.h"

// A long game for the benchmarks: two fifteen-player teams and 600 events over four quarters,
// more than a real game records, or as many events as asked for.
namespace bench_game {

constexpr int kEvents = 600;
constexpr int kPlayers = 15;

// How the players are named: short ASCII names, or names as long as a file holds (20 to 24
// characters) with letters outside ASCII, which take the conversion path.
enum class Names { Short, Long };

inline std::string playerName(const std::string& team, int i, Names names) {
    return names == Names::Short ? team + " player " + std::to_string(i)
                                 : "Zoë Castellano-Núñez " + team.substr(0, 1) + std::to_string(i);
}

inline Team makeTeam(const std::string& name, Names names = Names::Short) {
    Team t;
    t.teamName = name;
    for (int i = 0; i < kPlayers; ++i) {
        t.roster.append(Player{.name = playerName(name, i, names),
                               .number = static_cast<std::int16_t>(i),
                               .floorSlot = static_cast<std::int16_t>(i < 5 ? i + 1 : 0)});
    }
    return t;
}

inline Game makeGame(int events = kEvents, Names names = Names::Short) {
    Game g(false);
    g.homeTeam = makeTeam("Home", names);
    g.visitorTeam = makeTeam("Away", names);
    for (int i = 0; i < events; ++i) {
        Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
        GameEvent e;
        e.player = g.team(side).roster.players[static_cast<std::size_t>(i % kPlayers)];
        e.type = event_type::kShot;
        e.shotResult = static_cast<std::int16_t>(1 + i % 6);
        e.shotX = static_cast<std::int16_t>(i % 118);
        e.shotY = static_cast<std::int16_t>(i % 199);
        e.period = static_cast<std::int16_t>(i * 4 / events);
        g.addEvent(side, e);
    }
    return g;
}

}  // namespace bench_game
