// Loading and saving a full game file against a plain read of the same bytes, for a game of
// ordinary length and for a long one: the load should stay within twice the read at both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "bench_game.h"
#include "core/records/game.h"
#include "plain_read.h"
#include "side_by_side.h"
#include "support/temp_dir.h"

namespace {

using bench_game::makeGame;
using bench_game::Names;

constexpr int kOrdinaryEvents = bench_game::kEvents;
constexpr int kLongEvents = 5000;

// One saved game per length and naming, written once.
const std::string& gameFile(int events, Names names = Names::Short) {
    static TempDir dir;
    static std::map<std::pair<int, Names>, std::string> files;
    auto [it, added] = files.try_emplace(
        {events, names},
        dir.file(std::to_string(events) + (names == Names::Short ? "" : "-long-names") + ".gam"));
    if (added) {
        makeGame(events, names).save(it->second);
    }
    return it->second;
}

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = gameFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainRead(path).data());
    }
}

void BM_GameLoad(benchmark::State& state) {
    const std::string& path = gameFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Game g(false);
        benchmark::DoNotOptimize(g.load(path));
    }
}

void BM_GameSave(benchmark::State& state) {
    Game g = makeGame(static_cast<int>(state.range(0)));
    std::string path = gameFile(static_cast<int>(state.range(0))) + ".save";
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.save(path));
    }
}

// Decoding alone, from bytes already in memory.
void BM_FromBytes(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = plainRead(gameFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        Game g(false);
        std::string error;
        benchmark::DoNotOptimize(g.fromBytes(bytes, error));
    }
}

// Load time over plain read time.
void loadOverRead(benchmark::State& state, Names names) {
    const std::string& path = gameFile(static_cast<int>(state.range(0)), names);
    sideBySide(
        state, "load_over_read", [&] { benchmark::DoNotOptimize(plainRead(path).data()); },
        [&] {
            Game g(false);
            benchmark::DoNotOptimize(g.load(path));
        });
}

void BM_LoadOverRead(benchmark::State& state) {
    loadOverRead(state, Names::Short);
}

// Names of 20 characters and more with letters outside ASCII: no name may cost an
// allocation or a conversion beyond its own characters.
void BM_LoadOverReadLongNames(benchmark::State& state) {
    loadOverRead(state, Names::Long);
}

void BM_FromBytesLongNames(benchmark::State& state) {
    std::vector<std::uint8_t> bytes =
        plainRead(gameFile(static_cast<int>(state.range(0)), Names::Long));
    for (auto _ : state) {
        Game g(false);
        std::string error;
        benchmark::DoNotOptimize(g.fromBytes(bytes, error));
    }
}

// Encoding against decoding the same game. The encoder writes into a kept vector, as the
// recovery copy does.
void toOverFrom(benchmark::State& state, Names names) {
    const std::vector<std::uint8_t> file =
        plainRead(gameFile(static_cast<int>(state.range(0)), names));
    std::vector<std::uint8_t> bytes;
    Game g(false);
    std::string error;
    sideBySide(
        state, "to_over_from", [&] { benchmark::DoNotOptimize(g.fromBytes(file, error)); },
        [&] { benchmark::DoNotOptimize(g.toBytes(bytes, error)); });
}

void BM_ToBytesOverFromBytes(benchmark::State& state) {
    toOverFrom(state, Names::Short);
}

void BM_ToBytesOverFromBytesLongNames(benchmark::State& state) {
    toOverFrom(state, Names::Long);
}

}  // namespace

BENCHMARK(BM_ToBytesOverFromBytes)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_ToBytesOverFromBytesLongNames)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_PlainRead)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_GameLoad)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_FromBytes)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_GameSave)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_LoadOverRead)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_FromBytesLongNames)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
BENCHMARK(BM_LoadOverReadLongNames)->Arg(kOrdinaryEvents)->Arg(kLongEvents);
