// The play-by-play and its summary (line score and game flow) of a long game against loading
// that game's file: building them should stay within twice the load.

#include <benchmark/benchmark.h>

#include <array>

#include "bench_game.h"
#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/play_by_play.h"
#include "support/temp_dir.h"

namespace {

constexpr int kLongEvents = 5000;

// The bench game with the recording order kept and a mix of the types a game records, so
// that follow-ups, runs and possessions all take their paths.
Game mixedGame() {
    Game g = bench_game::makeGame(kLongEvents);
    constexpr std::array<std::int16_t, 6> kTypes = {event_type::kShot,     event_type::kAssist,
                                                    event_type::kRebound,  event_type::kShot,
                                                    event_type::kTurnover, event_type::kSteal};
    std::uint16_t order = 0;
    for (std::size_t i = 0; i < g.homeEvents.size() || i < g.visitorEvents.size(); ++i) {
        for (std::vector<GameEvent>* list : {&g.homeEvents, &g.visitorEvents}) {
            if (i < list->size()) {
                GameEvent& e = (*list)[i];
                e.type = kTypes[(i + (list == &g.homeEvents ? 0 : 3)) % kTypes.size()];
                if (e.type == event_type::kRebound) {
                    e.reboundKind = static_cast<std::int16_t>(1 + i % 2);
                    e.shotResult = 0;
                } else if (e.type != event_type::kShot) {
                    e.shotResult = 0;
                }
                e.order = ++order;
            }
        }
    }
    return g;
}

const std::string& gameFile() {
    static TempDir dir;
    static const std::string path = [] {
        const std::string p = dir.file("long.gam");
        mixedGame().save(p);
        return p;
    }();
    return path;
}

void BM_GameLoad(benchmark::State& state) {
    for (auto _ : state) {
        Game g(false);
        benchmark::DoNotOptimize(g.load(gameFile()));
    }
}

Game loaded() {
    Game g(false);
    g.load(gameFile());
    return g;
}

// What every change rebuilds: the lines in order with their follow-ups and running score,
// and the summary. Held to twice BM_GameLoad.
void BM_PlayByPlayAndSummary(benchmark::State& state) {
    const Game g = loaded();
    for (auto _ : state) {
        const PlayByPlay pbp(g);
        const GameFlow flow = game_flow::of(pbp, ThreePointArc::kCollege);
        benchmark::DoNotOptimize(pbp.lines().data());
        benchmark::DoNotOptimize(flow.leadChanges);
    }
}

// The text of every line, as the tool and the printout write them; the window makes the
// same texts for its rows.
void BM_LineTexts(benchmark::State& state) {
    const Game g = loaded();
    const PlayByPlay pbp(g);
    for (auto _ : state) {
        std::size_t chars = 0;
        for (const PlayLine& line : pbp.lines()) {
            chars += play_text::lineText(pbp, line).size();
        }
        benchmark::DoNotOptimize(chars);
    }
}

BENCHMARK(BM_GameLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayByPlayAndSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
