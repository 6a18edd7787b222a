// Loading and saving a full game file against a plain read of the same bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "bench_game.h"
#include "records/game.h"
#include "support/temp_dir.h"

namespace {

using bench_game::makeGame;

class GameFileFixture {
public:
    GameFileFixture() : path_(dir_.file("bench.gam")) {
        Game g = makeGame();
        g.save(path_);
    }
    const std::string& path() const { return path_; }

private:
    TempDir dir_;
    std::string path_;
};

const GameFileFixture& fixture() {
    static GameFileFixture f;
    return f;
}

std::size_t plainRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes.size();
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainRead(fixture().path()));
    }
}
BENCHMARK(BM_PlainRead);

void BM_GameLoad(benchmark::State& state) {
    for (auto _ : state) {
        Game g(false);
        benchmark::DoNotOptimize(g.load(fixture().path()));
    }
}
BENCHMARK(BM_GameLoad);

void BM_GameSave(benchmark::State& state) {
    Game g = makeGame();
    std::string path = fixture().path() + ".save";
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.save(path));
    }
}
BENCHMARK(BM_GameSave);

// Reports load time over plain read time as the counter load_over_read (target: below 3).
void BM_LoadOverRead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration readTime{};
    Clock::duration loadTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(plainRead(fixture().path()));
        auto t1 = Clock::now();
        Game g(false);
        benchmark::DoNotOptimize(g.load(fixture().path()));
        auto t2 = Clock::now();
        readTime += t1 - t0;
        loadTime += t2 - t1;
    }
    state.counters["load_over_read"] =
        static_cast<double>(loadTime.count()) / static_cast<double>(readTime.count());
}
BENCHMARK(BM_LoadOverRead);

}  // namespace
