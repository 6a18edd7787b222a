// The printouts' pages drawn into PDF documents: a box-score page and a statistics page of
// 30 players, each from the printout to the finished document.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/records/game.h"
#include "core/stats/stat.h"
#include "desktop/platform/printing.h"
#include "gui/print/t_game_out.h"
#include "gui/print/t_stat_out.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRosterSize = 12;
// Both teams get this many, so a game holds 300 events.
constexpr int kEventsPerTeam = 150;
constexpr int kStatPlayers = 30;
constexpr int kStatGames = 10;
constexpr unsigned kSeed = 20261222;
// A fixed date keeps the printed text the same from run to run.
constexpr PrintDate kDate{2026, 12, 22};

Team generatedTeam(const std::string& name, int players) {
    Team team;
    team.teamName = name;
    for (int i = 0; i < players; ++i) {
        Player p;
        p.name = name + " Player " + std::to_string(i + 1);
        p.number = static_cast<std::int16_t>(i + 4);
        p.position = static_cast<std::int16_t>(i % 4);
        p.playedInPeriod = {1, 1, 1, 1, 0, 0, 0, 0};
        team.roster.append(p);
    }
    return team;
}

// Appends to what events already holds. The roster must not be empty, since its size is the
// divisor when a player is drawn.
void addEvents(const Team& team, std::vector<GameEvent>& events, std::mt19937& rng) {
    const int players = static_cast<int>(team.roster.players.size());
    for (int i = 0; i < kEventsPerTeam; ++i) {
        GameEvent e;
        e.player = team.roster.players[rng() % players];
        e.type = static_cast<std::int16_t>(1 + rng() % event_type::kTimeOut);
        // The shot, foul and technical fields are filled whatever the type is, unlike in the
        // season benchmark's events.
        e.shotResult = static_cast<std::int16_t>(1 + rng() % 6);
        e.foulKind = static_cast<std::int16_t>(rng() % 4);
        e.technicalKind = static_cast<std::int16_t>(1 + rng() % 2);
        // Gives 0 to 4, one value more than the four entries that generatedTeam sets to 1 in
        // playedInPeriod.
        e.period = static_cast<std::int16_t>(rng() % 5);
        events.push_back(e);
    }
}

Game generatedGame(const std::string& home, const std::string& visitor, int players,
                   std::mt19937& rng) {
    Game game(false);
    game.homeTeam = generatedTeam(home, players);
    game.visitorTeam = generatedTeam(visitor, players);
    game.header.homeTeamName = home;
    game.header.visitorTeamName = visitor;
    addEvents(game.homeTeam, game.homeEvents, rng);
    addEvents(game.visitorTeam, game.visitorEvents, rng);
    // The events went straight into the vectors, which leaves the scores untouched, so this has to
    // follow both addEvents calls.
    game.recomputeScores();
    return game;
}

void BM_BoxScorePageToPdf(benchmark::State& state) {
    std::mt19937 rng(kSeed);
    const Game game = generatedGame("Harbor Hawks", "Valley Vipers", kRosterSize, rng);
    const QPageLayout letter = printing::paperLayout(printing::Paper::Letter);
    for (auto _ : state) {
        // Built anew in each iteration, so the printout's construction counts in the time while
        // generating the game does not.
        TGameOut printout(game, box_score::TeamChoice::Home, QStringLiteral("bench.gam"), kDate);
        benchmark::DoNotOptimize(printing::pdfDocument(printout, letter));
    }
}
BENCHMARK(BM_BoxScorePageToPdf)->Unit(benchmark::kMillisecond);

void BM_StatisticsPageOf30PlayersToPdf(benchmark::State& state) {
    std::mt19937 rng(kSeed);
    TempDir dir;
    Stat stat;
    stat.teamName = "Harbor Hawks";
    for (int i = 0; i < kStatGames; ++i) {
        const std::string path = dir.file("game" + std::to_string(i) + ".gam");
        // The rosters are alike in all ten games but the events differ, because the same rng
        // carries on from game to game.
        generatedGame("Harbor Hawks", "Valley Vipers", kStatPlayers, rng).save(path);
        stat.addFile(path);
    }
    // Accumulating needs all the files added first; it and the sorting stay outside the loop, so
    // only the printing is timed.
    stat.accumulate();
    stat.sortBy(sort_key::kDefault);
    const QPageLayout letter = printing::paperLayout(printing::Paper::Letter);
    // Declared outside the loop because the counter is set from it after the last iteration.
    int pages = 0;
    for (auto _ : state) {
        TStatOut printout(stat, kDate);
        benchmark::DoNotOptimize(printing::pdfDocument(printout, letter, &pages));
    }
    state.counters["pages"] = pages;
    // The count goes in as it stands; the statistics table benchmark subtracts 1 from it to get
    // the number of players.
    state.counters["lines"] = stat.playerCount();
}
BENCHMARK(BM_StatisticsPageOf30PlayersToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
