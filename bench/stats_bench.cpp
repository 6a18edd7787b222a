// Statistics accumulation over a season-sized selection against a plain read of the same
// game files' bytes: accumulating and sorting should stay within twice the reading.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "plain_read.h"
#include "records/game.h"
#include "stats/stat.h"
#include "support/temp_dir.h"

namespace {

constexpr int kGames = 1000;
constexpr int kEventsPerGame = 300;
constexpr int kRosterSize = 12;
constexpr unsigned kSeed = 20261222;
constexpr const char* kTeam = "Eagles";

Team generatedTeam(const std::string& name) {
    Team team;
    team.teamName = name;
    for (int i = 0; i < kRosterSize; ++i) {
        Player p;
        p.name = name + " " + std::to_string(i + 1);
        p.number = static_cast<std::int16_t>(i + 4);
        p.playedInPeriod = {1, 1, static_cast<std::int16_t>(i % 2), 1, 0, 0, 0, 0};
        team.roster.append(p);
    }
    return team;
}

GameEvent randomEvent(const Team& team, std::mt19937& rng) {
    constexpr int kLastType = event_type::kTimeOut;
    GameEvent e;
    e.player = team.roster.players[rng() % kRosterSize];
    e.type = static_cast<std::int16_t>(1 + rng() % kLastType);
    e.shotResult = e.type == event_type::kShot ? static_cast<std::int16_t>(1 + rng() % 6) : 0;
    e.foulKind = e.type == event_type::kFoul ? static_cast<std::int16_t>(1 + rng() % 3) : 0;
    e.reboundKind = e.type == event_type::kRebound ? static_cast<std::int16_t>(1 + rng() % 2) : 0;
    e.period = static_cast<std::int16_t>(rng() % 4);
    return e;
}

// A season of games in a temporary directory, written by the core's own writer.
class Season {
public:
    Season() {
        std::mt19937 rng(kSeed);
        for (int g = 0; g < kGames; ++g) {
            Game game(false);
            bool home = g % 2 == 0;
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

const Season& season() {
    static const Season s;
    return s;
}

// The baseline: every file's bytes into memory and nothing more.
void readAll(const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        benchmark::DoNotOptimize(plainRead(path).data());
    }
}

void accumulateAll(const std::vector<std::string>& files) {
    Stat stat;
    stat.teamName = kTeam;
    for (const std::string& path : files) {
        stat.addFile(path);
    }
    stat.accumulate();
    stat.sortBy(sort_key::kDefault);
    benchmark::DoNotOptimize(stat.players().data());
}

void setGameCounters(benchmark::State& state) {
    state.counters["games"] = kGames;
    state.counters["events"] =
        benchmark::Counter(kGames * kEventsPerGame, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainRead(benchmark::State& state) {
    const auto& files = season().files();
    for (auto _ : state) {
        readAll(files);
    }
    setGameCounters(state);
}

void BM_Accumulate(benchmark::State& state) {
    const auto& files = season().files();
    for (auto _ : state) {
        accumulateAll(files);
    }
    setGameCounters(state);
}

// Both in turn in every iteration, so the ratio is taken under the same conditions.
void BM_AccumulateOverRead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& files = season().files();
    Clock::duration read{}, accumulated{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        readAll(files);
        auto t1 = Clock::now();
        accumulateAll(files);
        auto t2 = Clock::now();
        read += t1 - t0;
        accumulated += t2 - t1;
    }
    state.counters["ratio"] = std::chrono::duration<double>(accumulated).count() /
                              std::chrono::duration<double>(read).count();
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accumulate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccumulateOverRead)->Unit(benchmark::kMillisecond);
