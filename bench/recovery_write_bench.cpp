// The recovery copy is written on the user-interface thread after every change of a game in
// progress, so one write must stay well under what a scorer notices: its 95th percentile is
// to stay below 10 ms. Each repetition times one write of a long game; the aggregates give
// the median, the 95th percentile and the slowest write.
//
// BM_RecoveryWrite is the copy as the program writes it: temporary file, write-back started
// but not waited for, rename. BM_RecoveryWriteSynced waits for the disk (fsync) before the
// rename, as a game save does; it is here to show what that wait would cost the screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench_game.h"
#include "core/records/file_io.h"
#include "core/records/recovery_copy.h"
#include "side_by_side.h"
#include "support/temp_dir.h"

namespace {

constexpr int kWrites = 1000;
constexpr double kPercentile = 0.95;

double percentile(const std::vector<double>& values, double share) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void oneWritePerRepetition(benchmark::internal::Benchmark* b) {
    b->Iterations(1)
        ->Repetitions(kWrites)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("p95",
                            [](const std::vector<double>& v) { return percentile(v, kPercentile); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

class RecoveryFixture {
public:
    RecoveryFixture() : copy_(dir_.file("bench.gam"), dir_.file("state")) {}
    Game& game() { return game_; }
    RecoveryCopy& copy() { return copy_; }

private:
    TempDir dir_;
    Game game_ = bench_game::makeGame();
    RecoveryCopy copy_;
};

RecoveryFixture& fixture() {
    static RecoveryFixture f;
    return f;
}

void BM_RecoveryWrite(benchmark::State& state) {
    RecoveryFixture& f = fixture();
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.copy().write(f.game(), error));
    }
}
BENCHMARK(BM_RecoveryWrite)->Apply(oneWritePerRepetition);

void BM_RecoveryWriteSynced(benchmark::State& state) {
    RecoveryFixture& f = fixture();
    std::string error;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        benchmark::DoNotOptimize(f.game().toBytes(bytes, error) &&
                                 file_io::writeFileAtomically(f.copy().besidePath(), bytes, error,
                                                              file_io::Durability::Synced));
    }
}
BENCHMARK(BM_RecoveryWriteSynced)->Apply(oneWritePerRepetition);

// The copy written after each new event of a game of range(0) events, against a plain
// write of the same bytes (temporary file, write-back started, rename), both in every
// iteration: the counter copy_over_write stays flat when the copy costs no more per event
// than writing its bytes does.
void BM_RecoveryWriteOverPlainWrite(benchmark::State& state) {
    TempDir dir;
    RecoveryCopy copy(dir.file("long.gam"), dir.file("state"));
    const std::string plainPath = dir.file("plain.gam");
    Game game = bench_game::makeGame(static_cast<int>(state.range(0)));
    const GameEvent event = game.homeEvents.front();
    std::vector<std::uint8_t> bytes;
    std::string error;
    int added = 0;
    sideBySide(
        state, "copy_over_write",
        [&] {
            game.addEvent(added++ % 2 == 0 ? Side::Home : Side::Visitor, event);
            game.toBytes(bytes, error);  // the bytes the copy writes
        },
        [&] {
            benchmark::DoNotOptimize(file_io::writeFileAtomically(plainPath, bytes, error,
                                                                  file_io::Durability::Started));
        },
        [&] { benchmark::DoNotOptimize(copy.write(game, error)); });
}
BENCHMARK(BM_RecoveryWriteOverPlainWrite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

}  // namespace
