// Statistics accumulation over a season-sized selection against a plain read of the same
// game files' bytes: accumulating and sorting should stay within twice the reading.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_season.h"
#include "core/records/game.h"
#include "core/stats/stat.h"
#include "plain_read.h"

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

// Both in turn in every iteration, so the ratio is taken under the same conditions.
void BM_AccumulateOverRead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& files = season().files();
    Clock::duration read{}, accumulated{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        readAll(files);
        auto t1 = Clock::now();
        accumulateSeason(files);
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
