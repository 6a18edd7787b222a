// The statistics window and the shot chart as the dialogs draw them: opening the window on a
// season against the core's accumulation alone, and painting the chart and the table.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <chrono>
#include <random>

#include "bench_season.h"
#include "core/records/league_rules.h"
#include "core/stats/stat.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/platform/platform.h"
#include "gui/analysis/shot_chart.h"
#include "gui/analysis/show_stats.h"
#include "gui/analysis/stats_table.h"
#include "support/scripted_platform.h"

namespace {

using namespace bench_season;

constexpr int kChartShots = 2000;
constexpr int kTablePlayers = 30;
constexpr unsigned kShotSeed = 77;

// Opens the statistics window on the season as the command does: accumulation and sorting
// in its set-up, then the first paint of the whole dialog.
void openStatisticsWindow(const std::vector<std::string>& files, ScriptedPlatform& scripted) {
    Stat stat;
    stat.teamName = kTeam;
    for (const std::string& path : files) {
        stat.addFile(path);
    }
    QPrinter printer;
    scripted.dialogHandlers.push_back([](QDialog& d) {
        benchmark::DoNotOptimize(d.grab());
        return dialog_result::kOk;
    });
    ShowStats dialog(nullptr, stat, printer);
    dialog.execute();
}

void BM_OpenStatisticsWindow(benchmark::State& state) {
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const auto& files = season().files();
    for (auto _ : state) {
        openStatisticsWindow(files, scripted);
    }
    setPlatform(nullptr);
}

void BM_AccumulateAlone(benchmark::State& state) {
    const auto& files = season().files();
    for (auto _ : state) {
        accumulateSeason(files);
    }
}

// Both in every iteration, so the ratio is taken under the same conditions; it should stay
// below 2.
void BM_OpenOverAccumulate(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const auto& files = season().files();
    Clock::duration opened{}, accumulated{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        accumulateSeason(files);
        auto t1 = Clock::now();
        openStatisticsWindow(files, scripted);
        auto t2 = Clock::now();
        accumulated += t1 - t0;
        opened += t2 - t1;
    }
    setPlatform(nullptr);
    state.counters["ratio"] = std::chrono::duration<double>(opened).count() /
                              std::chrono::duration<double>(accumulated).count();
}

// Shots spread over the court, half made, in every period.
std::vector<ShotPoint> randomShots(int count, std::mt19937& rng) {
    std::vector<ShotPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({static_cast<std::int16_t>(rng() % court_picture::kWidth),
                          static_cast<std::int16_t>(rng() % court_picture::kHeight),
                          static_cast<std::int16_t>(rng() % 5)});
    }
    return points;
}

// The chart at the dialog's size (arg 2) or the picture's own (arg 1).
void BM_PaintShotChart(benchmark::State& state) {
    std::mt19937 rng(kShotSeed);
    const std::vector<ShotPoint> made = randomShots(kChartShots / 2, rng);
    const std::vector<ShotPoint> missed = randomShots(kChartShots / 2, rng);
    const QImage court = shotChartCourt(ThreePointArc::kCollege, false);
    const auto zoom = static_cast<int>(state.range(0));
    QImage image(court_picture::kWidth * zoom, court_picture::kHeight * zoom, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        renderShotChart(painter, image.rect(), {court, made, missed, PeriodRange{0, 30}});
    }
    state.counters["shots"] = kChartShots;
}

// A team of thirty players who did a bit of everything.
Stat thirtyPlayers(const TempDir& dir) {
    std::mt19937 rng(kSeed);
    Game game(false);
    game.homeTeam.teamName = kTeam;
    game.visitorTeam = generatedTeam("Opponent");
    for (int i = 0; i < kTablePlayers; ++i) {
        Player p;
        p.name = "Player Number " + std::to_string(i + 1);
        p.playedInPeriod = {1, 1, 1, 1, 0, 0, 0, 0};
        game.homeTeam.roster.append(p);
    }
    for (int i = 0; i < kEventsPerGame; ++i) {
        game.homeEvents.push_back(randomEvent(game.homeTeam, rng));
        game.homeEvents.back().player = game.homeTeam.roster.players[rng() % kTablePlayers];
    }
    const std::string path = dir.file("thirty.gam");
    game.save(path);
    Stat stat;
    stat.teamName = kTeam;
    stat.addFile(path);
    stat.accumulate();
    stat.sortBy(sort_key::kDefault);
    return stat;
}

// The whole table (arg 0), as a printout draws it, or the part the window shows (arg 1).
void BM_PaintStatsTable(benchmark::State& state) {
    TempDir dir;
    const Stat stat = thirtyPlayers(dir);
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat);
    constexpr QSize kWindowPart(630, 230);
    const QSize size = state.range(0) == 0 ? QSize(layout.width(), layout.height()) : kWindowPart;
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        renderStatsTable(painter, QRect(QPoint(0, 0), size), stat);
    }
    state.counters["players"] = stat.playerCount() - 1;
}

}  // namespace

BENCHMARK(BM_OpenStatisticsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccumulateAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOverAccumulate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintShotChart)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintStatsTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
