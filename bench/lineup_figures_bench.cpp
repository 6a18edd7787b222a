// The figures from the time on the floor of a long game against loading that game's file (they
// should stay within twice the load), and a substitution recorded at the end of a long game.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>

#include "bench_game.h"
#include "core/records/clock_settings.h"
#include "core/records/clock_time.h"
#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/records/lineup_figures.h"
#include "core/scoring/event_history.h"
#include "core/scoring/rules_engine.h"
#include "side_by_side.h"
#include "support/temp_dir.h"

namespace {

constexpr int kLongEvents = 5000;
constexpr int kFloorSlots = 5;
constexpr int kSubstitutionEvery = 25;  // events between two substitutions
constexpr int kPeriods = 4;
constexpr int kPeriodTenths = 8 * game_clock::kTenthsPerMinute;

// The long game with the clock run throughout: every event stamped, a substitution every few
// events alternating between the teams, each bringing in the next bench player; the rosters'
// floor slots are the floors it ends with.
Game gameWithLineups(int events) {
    Game g = bench_game::makeGame(events);
    std::array<std::array<int, kFloorSlots>, 2> floors{};
    std::array<int, 2> nextIn{kFloorSlots, kFloorSlots};
    for (auto& floor : floors) {
        for (int s = 0; s < kFloorSlots; ++s) {
            floor[static_cast<std::size_t>(s)] = s;
        }
    }
    const int perPeriod = (events + kPeriods - 1) / kPeriods;
    std::uint16_t order = 0;
    for (int i = 0; i < events; ++i) {
        const Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
        GameEvent& e = g.events(side)[static_cast<std::size_t>(i / 2)];
        const int clock = kPeriodTenths - (i % perPeriod) * kPeriodTenths / perPeriod;
        e.clock = static_cast<std::uint16_t>(clock + 1);
        e.order = ++order;
        if (i % kSubstitutionEvery != 0) {
            continue;
        }
        const int s = (i / kSubstitutionEvery) % 2;
        const Side subSide = s == 0 ? Side::Home : Side::Visitor;
        const auto slot = static_cast<std::size_t>((i / kSubstitutionEvery) % kFloorSlots);
        const auto& roster = g.team(subSide).roster.players;
        int& in = nextIn[static_cast<std::size_t>(s)];
        const int out = floors[static_cast<std::size_t>(s)][slot];
        g.lineups.substitutions.push_back(
            {subSide, static_cast<int>(slot) + 1, roster[static_cast<std::size_t>(out)].name.str(),
             roster[static_cast<std::size_t>(in)].name.str(), order, e.period, clock});
        floors[static_cast<std::size_t>(s)][slot] = in;
        in = out;  // the one going out is next in
    }
    for (int s = 0; s < 2; ++s) {
        auto& players = g.team(s == 0 ? Side::Home : Side::Visitor).roster.players;
        for (auto& p : players) {
            p.floorSlot = 0;
        }
        for (int slot = 0; slot < kFloorSlots; ++slot) {
            players[static_cast<std::size_t>(
                        floors[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)])]
                .floorSlot = static_cast<std::int16_t>(slot + 1);
        }
    }
    g.lineups.clock = {true, false, 0, kPeriodTenths};
    g.lineups.regulationTenths = kPeriodTenths;
    g.currentPeriod = kPeriods - 1;
    return g;
}

const std::string& gameFile() {
    static TempDir dir;
    static const std::string path = [] {
        const std::string p = dir.file("lineups.gam");
        gameWithLineups(kLongEvents).save(p);
        return p;
    }();
    return path;
}

// The figures of the loaded game over the load itself.
void BM_FiguresOverLoad(benchmark::State& state) {
    const std::string& path = gameFile();
    Game loaded(false);
    loaded.load(path);
    const ClockSettings settings;
    sideBySide(
        state, "figures_over_load",
        [&] {
            Game g(false);
            benchmark::DoNotOptimize(g.load(path));
        },
        [&] { benchmark::DoNotOptimize(lineupFigures(loaded, settings).players.size()); });
    state.counters["minutes_known"] = lineupFigures(loaded, settings).minutesKnown ? 1 : 0;
}

// One substitution through the event history at the end of the long game, taken back
// (untimed) before the next.
void BM_SubstitutionAtTheEnd(benchmark::State& state) {
    Game g(false);
    g.load(gameFile());
    const LeagueRules rules;
    EventHistory history;
    const std::string label = rules_engine::benchLabels(g, rules, Side::Home).front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.substitute(g, rules, Side::Home, 1, label));
        state.PauseTiming();
        history.undo(g);
        state.ResumeTiming();
    }
    state.counters["substitutions_kept"] = static_cast<double>(g.lineups.substitutions.size());
}

}  // namespace

BENCHMARK(BM_FiguresOverLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubstitutionAtTheEnd)->Unit(benchmark::kMicrosecond);
