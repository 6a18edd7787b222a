// Statistics accumulation over a season-sized selection against a plain read of the same
// game files' bytes: accumulating and sorting should stay within twice the reading.

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench_season.h"
#include "core/records/game.h"
#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "plain_read.h"
#include "side_by_side.h"
#include "support/temp_dir.h"

namespace {

using namespace bench_season;

// The baseline: every file's bytes into memory and nothing more.
void readAll(const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        benchmark::DoNotOptimize(plainRead(path).data());
    }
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
        accumulateSeason(files);
    }
    setGameCounters(state);
}

void BM_AccumulateOverRead(benchmark::State& state) {
    const auto& files = season().files();
    sideBySide(
        state, "ratio", [&] { readAll(files); }, [&] { accumulateSeason(files); });
}

// The shot chart of the whole team over the season, as hoopsy-tool shots reads it.
void shotsOfSeason(const std::vector<std::string>& files) {
    ScatterInfo shots;
    shots.teamName = kTeam;
    for (const std::string& path : files) {
        shots.addFile(path);
    }
    shots.collectOnly({}, true, false);
    benchmark::DoNotOptimize(shots.made().data());
}

void BM_ShotsOverRead(benchmark::State& state) {
    const auto& files = season().files();
    sideBySide(
        state, "ratio", [&] { readAll(files); }, [&] { shotsOfSeason(files); });
}

void BM_ShotsOverStats(benchmark::State& state) {
    const auto& files = season().files();
    sideBySide(
        state, "ratio", [&] { accumulateSeason(files); }, [&] { shotsOfSeason(files); });
}

// A team that used players distinct players over a season, each game with a roster of its
// own.
const Stat& manyPlayers(int players) {
    static std::map<int, Stat> stats;
    static TempDir dir;
    auto [it, added] = stats.try_emplace(players);
    if (added) {
        std::mt19937 rng(kSeed);
        Stat& stat = it->second;
        stat.teamName = kTeam;
        for (int g = 0; g * kRosterSize < players; ++g) {
            Game game(false);
            game.homeTeam = generatedTeam(kTeam);
            game.visitorTeam = generatedTeam("Opponent");
            for (int i = 0; i < kRosterSize; ++i) {
                game.homeTeam.roster.players[static_cast<std::size_t>(i)].name =
                    std::to_string(players) + " player " + std::to_string(g * kRosterSize + i);
            }
            for (int i = 0; i < kEventsPerGame; ++i) {
                game.homeEvents.push_back(randomEvent(game.homeTeam, rng));
            }
            std::string path = dir.file(std::to_string(players) + "-" + std::to_string(g));
            game.save(path);
            stat.addFile(path);
        }
        stat.accumulate();
    }
    return it->second;
}

// Sorting by two keys in turn, so that each sort moves the lines. The complexity fit
// (BM_SortBy_BigO, BM_SortBy_RMS) shows O(P log P) with a small RMS when the sort is.
void BM_SortBy(benchmark::State& state) {
    Stat stat = manyPlayers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stat.sortBy(sort_key::kTotalPoints);
        stat.sortBy(sort_key::kDefault);
        benchmark::DoNotOptimize(stat.players().data());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SortBy)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accumulate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccumulateOverRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotsOverRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotsOverStats)->Unit(benchmark::kMillisecond);
