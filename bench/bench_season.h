#pragma once

// A season of generated games in a temporary directory, written by the core's own writer:
// the selection the statistics benchmarks work on.

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/records/game.h"
#include "core/stats/stat.h"
#include "support/temp_dir.h"

namespace bench_season {

constexpr int kGames = 1000;
constexpr int kEventsPerGame = 300;
constexpr int kRosterSize = 12;
constexpr unsigned kSeed = 20261222;
constexpr const char* kTeam = "Eagles";

inline Team generatedTeam(const std::string& name) {
    Team team;
    team.teamName = name;
    for (int i = 0; i < kRosterSize; ++i) {
        Player p;
        p.name = name + " " + std::to_string(i + 1);
        p.number = static_cast<std::int16_t>(i + 4);
        // The third entry follows i % 2, so players 0, 2, 4 and so on have 0 there and the other
        // six have 1.
        p.playedInPeriod = {1, 1, static_cast<std::int16_t>(i % 2), 1, 0, 0, 0, 0};
        team.roster.append(p);
    }
    return team;
}

inline GameEvent randomEvent(const Team& team, std::mt19937& rng) {
    constexpr int kLastType = event_type::kTimeOut;
    GameEvent e;
    // The index runs from 0 to 11 whatever the team, so the roster must hold at least kRosterSize
    // players.
    e.player = team.roster.players[rng() % kRosterSize];
    e.type = static_cast<std::int16_t>(1 + rng() % kLastType);
    // The extra draw happens only for a matching type, so another type or condition here shifts
    // all later events of the season.
    e.shotResult = e.type == event_type::kShot ? static_cast<std::int16_t>(1 + rng() % 6) : 0;
    e.foulKind = e.type == event_type::kFoul ? static_cast<std::int16_t>(1 + rng() % 3) : 0;
    e.reboundKind = e.type == event_type::kRebound ? static_cast<std::int16_t>(1 + rng() % 2) : 0;
    e.period = static_cast<std::int16_t>(rng() % 4);
    return e;
}

class Season {
public:
    Season() {
        std::mt19937 rng(kSeed);
        for (int g = 0; g < kGames; ++g) {
            Game game(false);
            bool home = g % 2 == 0;
            // kTeam is at home in even games and visits in odd ones: game 9 has "Opponent 2" at
            // home, as 9 % 7 is 2.
            game.homeTeam = generatedTeam(home ? kTeam : "Opponent " + std::to_string(g % 7));
            game.visitorTeam = generatedTeam(home ? "Opponent " + std::to_string(g % 7) : kTeam);
            for (int i = 0; i < kEventsPerGame; ++i) {
                Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
                game.events(side).push_back(randomEvent(game.team(side), rng));
            }
            std::string path = dir_.file("game" + std::to_string(g) + ".gam");
            if (!game.save(path)) {
                throw std::runtime_error("cannot write " + path);
            }
            files_.push_back(path);
        }
    }
    const std::vector<std::string>& files() const { return files_; }

private:
    TempDir dir_;
    std::vector<std::string> files_;
};

inline const Season& season() {
    // If the constructor throws, the static stays unbuilt and the next call tries again.
    static const Season s;
    return s;
}

// The core's whole accumulation of the season for the team, sorted as the window first shows
// it.
inline void accumulateSeason(const std::vector<std::string>& files) {
    Stat stat;
    stat.teamName = kTeam;
    for (const std::string& path : files) {
        stat.addFile(path);
    }
    stat.accumulate();
    stat.sortBy(sort_key::kDefault);
    benchmark::DoNotOptimize(stat.players().data());
}

}  // namespace bench_season
