// The scoring screen's repaint at its largest size: the court picture, every text and every
// control, for two teams of fifteen (thirty players) with a game's worth of events. Each
// repetition is one repaint, so the p95 statistic is that of single repaints.
//
//   build/bench/court_bench    (runs offscreen)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/records/app_settings.h"
#include "core/records/league_rules.h"
#include "desktop/platform/platform.h"
#include "gui/scoring/court.h"
#include "gui/scoring/court_clock.h"
#include "gui/scoring/court_host.h"
#include "support/live_game.h"
#include "support/scripted_platform.h"
#include "support/stats_games.h"

namespace {

constexpr int kRoster = 15;
constexpr int kEventsPerPlayer = 12;
constexpr int kRepaints = 200;
constexpr double kPercentile = 0.95;
constexpr int kLongGameEvents = 5000;

class QuietHost : public CourtHost {
public:
    void repaintSheet(Side, const QRect&) override {}
    void enableOwner() override {}
    QPoint& shotDialogPosition() override { return position_; }
    void gameChanged() override {}
    bool saveGame(Game&) override { return true; }

private:
    QPoint position_;
};

Game thirtyPlayerGame() {
    Game game = liveGameOf(kRoster);
    for (Side side : {Side::Home, Side::Visitor}) {
        for (const Player& p : game.team(side).roster.players) {
            for (int i = 0; i < kEventsPerPlayer; ++i) {
                game.events(side).push_back(
                    stats_games::shot(p.name.str(), i % 2 ? shot_result::kTwoPointMade
                                                          : shot_result::kTwoPointMissed));
            }
        }
    }
    game.recomputeScores();
    return game;
}

double percentile(const std::vector<double>& repaints) {
    if (repaints.empty()) {
        return 0;
    }
    std::vector<double> values = repaints;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(kPercentile * double(values.size() - 1));
    return values[at];
}

// Runs measure on the scoring screen of game while it is shown, as the main window runs it.
void onShownScreen(Game& game, const std::function<void(Court&)>& measure) {
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    LeagueRules rules;
    AppSettings settings;
    settings.soundEffects = 0;
    QuietHost host;
    Court court(nullptr, game, rules, settings, host);
    court.setCuePlayer([](const SoundCue&) {});
    scripted.dialogHandlers.push_back([&](QDialog&) {
        court.show();
        measure(court);
        court.hide();
        return 1;
    });
    court.execute();
    setPlatform(nullptr);
}

void BM_CourtRepaintLargest(benchmark::State& state) {
    Game game = thirtyPlayerGame();
    onShownScreen(game, [&state](Court& court) {
        court.resize(court.maximumSize());
        QApplication::processEvents();
        QImage target(court.size(), QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            court.render(&target);
            benchmark::DoNotOptimize(target.constBits());
        }
        state.counters["width"] = court.width();
        state.counters["height"] = court.height();
    });
}

// The game clock's tick on a game of 5,000 events: what its timer runs every tenth of a
// second while the clock runs (the time redrawn, the stop at 0:00 looked for).
void BM_ClockTickAt5000Events(benchmark::State& state) {
    Game game = liveGame();
    recordFreeThrows(game, kLongGameEvents);
    onShownScreen(game, [&state](Court& court) {
        court.gameClock().toggle();
        QApplication::processEvents();
        for (auto _ : state) {
            court.gameClock().tick();
            QApplication::processEvents();  // the time's label repainted
        }
    });
}

}  // namespace

BENCHMARK(BM_ClockTickAt5000Events)->Unit(benchmark::kMicrosecond);

// One repaint per repetition, timed on the wall clock as the scorer waits for it.
BENCHMARK(BM_CourtRepaintLargest)
    ->Iterations(1)
    ->Repetitions(kRepaints)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", percentile)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
