#include <gtest/gtest.h>

#include <ostream>

#include <map>

#include "core/records/record_limits.h"
#include "core/stats/stat.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";
constexpr const char* kOpponent = "Hawks";

class Accumulate : public ::testing::Test {
protected:
    // Accumulates the given games, each saved to its own file, for kTeam.
    void run(std::vector<GameBuilder> games) {
        stat.teamName = kTeam;
        for (const std::string& path : saveGames(dir, games)) {
            stat.addFile(path);
        }
        stat.accumulate();
    }

    const PlayerStat& record(const std::string& name) const {
        int i = stat.indexOf(name);
        if (i < 0) {
            throw std::invalid_argument(name);
        }
        return stat.players()[static_cast<std::size_t>(i)];
    }
    const PlayerStat& totals() const { return stat.players().back(); }

    std::vector<std::string> names() const { return recordNames(stat); }

    TempDir dir;
    Stat stat;
};

using Expected = std::map<std::string, double>;

// Every listed column has its value; with allCounters, every other counter is 0.
void expectColumns(const PlayerStat& r, const Expected& expected, bool allCounters) {
    for (const StatColumn& c : statColumns()) {
        auto it = expected.find(std::string(c.label));
        if (it != expected.end()) {
            EXPECT_DOUBLE_EQ(c.value(r), it->second) << c.label;
        } else if (allCounters && c.isCounter()) {
            EXPECT_EQ(c.value(r), 0) << c.label;
        }
    }
}

}  // namespace

TEST_F(Accumulate, WorkedExampleGivesCountsAndPercentages) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Ann", {0})
        .events(
            Side::Home,
            {shot("Ann", shot_result::kTwoPointMade), shot("Ann", shot_result::kTwoPointMade),
             shot("Ann", shot_result::kThreePointMissed), shot("Ann", shot_result::kFreeThrowMade),
             shot("Ann", shot_result::kFreeThrowMissed)});
    run({g});
    expectColumns(record("Ann"),
                  {{"GP", 1},
                   {"PP", 1},
                   {"2A", 2},
                   {"2M", 2},
                   {"3A", 1},
                   {"3M", 0},
                   {"FTA", 2},
                   {"FTM", 1},
                   {"TP", 5},
                   {"FGA", 3},
                   {"FGM", 2},
                   {"2%", 100.0},
                   {"3%", 0},
                   {"FT%", 50.0},
                   {"FG%", 200.0 / 3.0},
                   {"PPG", 5}},
                  true);
    // Computed in double: the six decimals of the export are all true.
    EXPECT_EQ(record("Ann").fieldGoalPercent, 200.0 / 3.0);
}

struct CountingCase {
    const char* what;
    GameEvent event;
    Expected counts;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CountingCase& c, std::ostream* os) {
    *os << c.what;
}

class CountingRows : public Accumulate, public ::testing::WithParamInterface<CountingCase> {};

TEST_P(CountingRows, EventCountsOnlyItsOwnFields) {
    GameBuilder g(kTeam, kOpponent);
    g.events(Side::Home, {GetParam().event});
    run({g});
    ASSERT_TRUE(stat.contains("Ann"));
    expectColumns(record("Ann"), GetParam().counts, true);
}

using namespace event_type;
INSTANTIATE_TEST_SUITE_P(
    EveryRow, CountingRows,
    ::testing::Values(
        CountingCase{"TwoMade",
                     shot("Ann", shot_result::kTwoPointMade),
                     {{"2A", 1}, {"2M", 1}, {"TP", 2}, {"FGA", 1}, {"FGM", 1}}},
        CountingCase{"ThreeMade",
                     shot("Ann", shot_result::kThreePointMade),
                     {{"3A", 1}, {"3M", 1}, {"TP", 3}, {"FGA", 1}, {"FGM", 1}}},
        CountingCase{"FreeThrowMade",
                     shot("Ann", shot_result::kFreeThrowMade),
                     {{"FTA", 1}, {"FTM", 1}, {"TP", 1}}},
        CountingCase{
            "TwoMissed", shot("Ann", shot_result::kTwoPointMissed), {{"2A", 1}, {"FGA", 1}}},
        CountingCase{
            "ThreeMissed", shot("Ann", shot_result::kThreePointMissed), {{"3A", 1}, {"FGA", 1}}},
        CountingCase{"FreeThrowMissed", shot("Ann", shot_result::kFreeThrowMissed), {{"FTA", 1}}},
        CountingCase{"ShotWithoutResult", shot("Ann", shot_result::kNone), {}},
        CountingCase{"Assist", event("Ann", kAssist), {{"AS", 1}}},
        CountingCase{"OffensiveFoul", event("Ann", kFoul, foul_kind::kOffensive), {{"OF", 1}}},
        CountingCase{"DefensiveFoul", event("Ann", kFoul, foul_kind::kDefensive), {{"DF", 1}}},
        CountingCase{"LooseBallFoul", event("Ann", kFoul, foul_kind::kLooseBall), {{"DF", 1}}},
        CountingCase{"FoulOfNoKind", event("Ann", kFoul, foul_kind::kNone), {{"DF", 1}}},
        CountingCase{"PlayerTechnical",
                     event("Ann", kTechnicalFoul, technical_kind::kPlayer),
                     {{"TECH", 1}}},
        CountingCase{"BenchTechnical", event("Ann", kTechnicalFoul, technical_kind::kOnBench), {}},
        CountingCase{"OtherTechnical", event("Ann", kTechnicalFoul, technical_kind::kOther), {}},
        CountingCase{"Steal", event("Ann", kSteal), {{"ST", 1}}},
        CountingCase{
            "OffensiveRebound", event("Ann", kRebound, rebound_kind::kOffensive), {{"OR", 1}}},
        CountingCase{
            "DefensiveRebound", event("Ann", kRebound, rebound_kind::kDefensive), {{"DR", 1}}},
        CountingCase{"ReboundOfNoKind", event("Ann", kRebound, rebound_kind::kNone), {{"DR", 1}}},
        CountingCase{"Turnover", event("Ann", kTurnover, turnover_kind::kTravel), {{"TO", 1}}},
        CountingCase{"BlockedShot", event("Ann", kBlockedShot), {{"BS", 1}}},
        CountingCase{"DeletedEvent", event("Ann", kNoEvent), {}},
        CountingCase{"JumpBall", event("Ann", kJumpBall), {}},
        CountingCase{"GoalTend", event("Ann", kGoalTend, goal_tend_kind::kDefensive), {}},
        CountingCase{"TimeOut", event("Ann", kTimeOut), {}}),
    CaseName());

struct PeriodCase {
    const char* what;
    std::vector<std::vector<int>> periodsPerGame;  // one roster entry per game
    int gamesPlayed;
    int periodsPlayed;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.what;
}

class PeriodFlags : public Accumulate, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodFlags, GamesAndPeriodsComeFromTheFlags) {
    std::vector<GameBuilder> games;
    for (const auto& periods : GetParam().periodsPerGame) {
        GameBuilder g(kTeam, kOpponent);
        Player p = rosterPlayer("Ann", {});
        for (int period : periods) {
            p.playedInPeriod.at(static_cast<std::size_t>(period)) = 1;
        }
        g.game.homeTeam.roster.append(p);
        g.events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)});
        games.push_back(g);
    }
    run(games);
    EXPECT_EQ(record("Ann").gamesPlayed, GetParam().gamesPlayed);
    EXPECT_EQ(record("Ann").periodsPlayed, GetParam().periodsPlayed);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PeriodFlags,
    ::testing::Values(PeriodCase{"ThreeFlagsOneGame", {{0, 1, 4}}, 1, 3},
                      PeriodCase{"NoFlags", {{}}, 0, 0},
                      PeriodCase{"AllEightFlags", {{0, 1, 2, 3, 4, 5, 6, 7}}, 1, 8},
                      PeriodCase{"TwoGamesOneWithoutFlags", {{0, 2}, {}, {3}}, 2, 3}),
    CaseName());

TEST_F(Accumulate, ScorerWithoutFlagsGetsNoGameAndNoRates) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Ann", {}).repeat(Side::Home, shot("Ann", shot_result::kTwoPointMade), 3);
    run({g});
    expectColumns(record("Ann"), {{"TP", 6}, {"GP", 0}, {"PPG", 0}}, false);
    EXPECT_DOUBLE_EQ(totals().pointsPerGame, 6.0);  // the team's game counts
}

TEST_F(Accumulate, ZeroOfFourShowsNoPercentage) {
    GameBuilder g(kTeam, kOpponent);
    g.repeat(Side::Home, shot("Ann", shot_result::kTwoPointMissed), 4);
    run({g});
    expectColumns(record("Ann"), {{"2A", 4}, {"2%", 0}, {"FG%", 0}}, false);
}

TEST_F(Accumulate, RatesDivideByGamesPlayed) {
    GameBuilder g1(kTeam, kOpponent), g2(kTeam, kOpponent);
    for (GameBuilder* g : {&g1, &g2}) {
        g->player(Side::Home, "Ann", {0});
    }
    g1.events(Side::Home, {event("Ann", kAssist), event("Ann", kFoul, foul_kind::kOffensive),
                           event("Ann", kTechnicalFoul, technical_kind::kPlayer),
                           event("Ann", kSteal), event("Ann", kRebound, rebound_kind::kOffensive),
                           event("Ann", kBlockedShot), event("Ann", kTurnover)});
    g2.events(Side::Home, {event("Ann", kFoul, foul_kind::kDefensive),
                           event("Ann", kRebound, rebound_kind::kDefensive),
                           event("Ann", kRebound, rebound_kind::kDefensive)});
    run({g1, g2});
    // Technicals are not fouls per game: (OF + DF) / GP = 2 / 2.
    expectColumns(record("Ann"),
                  {{"GP", 2},
                   {"APG", 0.5},
                   {"FPG", 1},
                   {"SPG", 0.5},
                   {"RPG", 1.5},
                   {"BPG", 0.5},
                   {"TPG", 0.5},
                   {"TECH", 1}},
                  false);
}

TEST_F(Accumulate, TotalsTakeLargestGamesAndPeriodsAndSumTheRest) {
    GameBuilder g1(kTeam, kOpponent), g2(kTeam, kOpponent);
    g1.player(Side::Home, "Ann", {0, 1, 2, 3}).player(Side::Home, "Bob", {0});
    g2.player(Side::Home, "Ann", {0, 1}).player(Side::Home, "Bob", {0, 1, 2, 3, 4, 5});
    g1.events(Side::Home, {shot("Ann", shot_result::kThreePointMade), event("Bob", kAssist)});
    g2.events(Side::Home, {shot("Bob", shot_result::kFreeThrowMissed), event("Ann", kSteal)});
    run({g1, g2});
    ASSERT_EQ(totals().name, kTotalsName);
    // Ann has PP 6 and Bob 7: the totals take the largest, not the sum.
    expectColumns(totals(),
                  {{"GP", 2},
                   {"PP", 7},
                   {"TP", 3},
                   {"3A", 1},
                   {"3M", 1},
                   {"FTA", 1},
                   {"AS", 1},
                   {"ST", 1},
                   {"FGA", 1},
                   {"FGM", 1},
                   {"PPG", 1.5},
                   {"3%", 100}},
                  true);
}

TEST_F(Accumulate, TotalsPeriodsAreTheLargestNotTheSum) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Ann", {0, 1, 2}).player(Side::Home, "Bob", {0, 1});
    run({g});
    EXPECT_EQ(totals().periodsPlayed, 3);
    EXPECT_EQ(totals().gamesPlayed, 1);
}

TEST_F(Accumulate, GameWithoutTheTeamAddsNothingToTheTotals) {
    GameBuilder ours(kTeam, kOpponent), theirs("Owls", kOpponent);
    ours.player(Side::Home, "Ann", {0})
        .events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)});
    theirs.player(Side::Home, "Zed", {0})
        .events(Side::Home, {shot("Zed", shot_result::kTwoPointMade)});
    run({ours, theirs});
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", std::string(kTotalsName)}));
    expectColumns(totals(), {{"GP", 1}, {"TP", 2}, {"PPG", 2}}, false);
    EXPECT_EQ(record("Ann").gamesPlayed, 1);
    EXPECT_EQ(stat.leftOut(),
              (std::vector<LeftOutGame>{{stat.files()[1], LeftOutGame::Reason::WithoutTeam, ""}}));
    EXPECT_EQ(stat.leftOutText(),
              "1 of 2 games was left out: game1.gam (without " + std::string(kTeam) + ")");
}

// The team's per-game rates divide by the games it played, whatever else was selected.
TEST_F(Accumulate, TeamRatesDivideByTheGamesTheTeamPlayed) {
    GameBuilder ours(kTeam, kOpponent), others("Owls", "Lynx");
    ours.player(Side::Home, "Ann", {0, 1})
        .player(Side::Home, "Bob", {0})
        .events(Side::Home,
                {shot("Ann", shot_result::kThreePointMade), shot("Bob", shot_result::kTwoPointMade),
                 event("Bob", event_type::kAssist),
                 event("Ann", kRebound, rebound_kind::kDefensive), event("Ann", kSteal),
                 event("Bob", kTurnover), event("Bob", kFoul, foul_kind::kDefensive)});
    others.player(Side::Home, "Zed", {0})
        .events(Side::Home, {shot("Zed", shot_result::kTwoPointMade)});
    run({others, ours, others});
    expectColumns(totals(),
                  {{"GP", 1},
                   {"PP", 2},
                   {"TP", 5},
                   {"PPG", 5},
                   {"APG", 1},
                   {"RPG", 1},
                   {"SPG", 1},
                   {"TPG", 1},
                   {"FPG", 1}},
                  false);
    expectColumns(record("Ann"), {{"GP", 1}, {"PPG", 3}, {"RPG", 1}}, false);
    EXPECT_EQ(stat.leftOut().size(), 2u);
}

TEST_F(Accumulate, UnreadableFileAddsNothingAndIsReported) {
    GameBuilder g(kTeam, kOpponent);
    g.events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)});
    stat.teamName = kTeam;
    stat.addFile(g.save(dir, "one.gam"));
    stat.addFile(dir.file("missing.gam"));
    writeText(dir.file("short.gam"), "not a game");
    stat.addFile(dir.file("short.gam"));
    stat.accumulate();
    EXPECT_EQ(totals().gamesPlayed, 1);
    EXPECT_EQ(totals().totalPoints, 2);
    EXPECT_EQ(totals().pointsPerGame, 2);
    ASSERT_EQ(stat.leftOut().size(), 2u);
    for (const LeftOutGame& game : stat.leftOut()) {
        EXPECT_EQ(game.reason, LeftOutGame::Reason::Unreadable);
        EXPECT_NE(game.error.find(game.path), std::string::npos) << game.error;
    }
    EXPECT_EQ(stat.leftOut()[0].path, dir.file("missing.gam"));
    EXPECT_EQ(stat.leftOut()[1].path, dir.file("short.gam"));
    EXPECT_EQ(stat.leftOutText(),
              "2 of 3 games were left out: missing.gam (cannot be read), short.gam (cannot be "
              "read)");
}

TEST_F(Accumulate, NoGameOfTheTeamLeavesTheTotalsAtNoGames) {
    GameBuilder others("Owls", kOpponent);
    others.player(Side::Home, "Zed", {0});
    run({others});
    EXPECT_EQ(names(), (std::vector<std::string>{std::string(kTotalsName)}));
    EXPECT_EQ(totals().gamesPlayed, 0);
}

TEST_F(Accumulate, TeamIsCountedFromItsOwnSideAsHomeAndAsVisitor) {
    GameBuilder home(kTeam, kOpponent), away(kOpponent, kTeam);
    home.player(Side::Home, "Ann", {0})
        .player(Side::Visitor, "Opp", {0})
        .events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)})
        .events(Side::Visitor, {shot("Opp", shot_result::kThreePointMade)});
    away.player(Side::Visitor, "Ann", {1})
        .player(Side::Home, "Opp", {0})
        .events(Side::Visitor, {shot("Ann", shot_result::kThreePointMade)})
        .events(Side::Home, {shot("Opp", shot_result::kTwoPointMade), event("Ann", kAssist)});
    run({home, away});
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", std::string(kTotalsName)}));
    expectColumns(record("Ann"), {{"GP", 2}, {"PP", 2}, {"TP", 5}, {"AS", 0}}, false);
}

TEST_F(Accumulate, VisitorSideWinsWhenBothTeamsHaveTheName) {
    GameBuilder g(kTeam, kTeam);
    g.events(Side::Home, {shot("Home", shot_result::kTwoPointMade)})
        .events(Side::Visitor, {shot("Away", shot_result::kTwoPointMade)});
    run({g});
    EXPECT_EQ(names(), (std::vector<std::string>{"Away", std::string(kTotalsName)}));
}

TEST_F(Accumulate, TeamNameMatchesExactly) {
    GameBuilder g("eagles", "Eagles ");
    g.events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)})
        .events(Side::Visitor, {shot("Bob", shot_result::kTwoPointMade)});
    run({g});
    EXPECT_EQ(names(), std::vector<std::string>{std::string(kTotalsName)});
    EXPECT_EQ(totals().gamesPlayed, 0);
}

TEST_F(Accumulate, RecordsAppearInOrderOfFirstMeeting) {
    GameBuilder g1(kTeam, kOpponent), g2(kOpponent, kTeam);
    // Events first, then the roster players without events, game after game.
    g1.player(Side::Home, "Rae", {0})
        .player(Side::Home, "Cal", {0})
        .events(Side::Home, {event("Cal", kSteal), event("Ann", kSteal), event("Cal", kAssist)});
    g2.player(Side::Visitor, "Dee", {0})
        .player(Side::Visitor, "Ann", {0})
        .events(Side::Visitor, {event("Bea", kSteal), event("Rae", kSteal)});
    run({g1, g2});
    EXPECT_EQ(names(), (std::vector<std::string>{"Cal", "Ann", "Rae", "Bea", "Dee",
                                                 std::string(kTotalsName)}));
}

TEST_F(Accumulate, EmptyNamesAreIgnored) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "", {0, 1, 2, 3, 4})
        .events(Side::Home, {shot("", shot_result::kThreePointMade), event("Ann", kSteal)});
    run({g});
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", std::string(kTotalsName)}));
    EXPECT_EQ(totals().totalPoints, 0);
    EXPECT_EQ(totals().periodsPlayed, 0);
}

TEST_F(Accumulate, PlayerNamedTeamTotalsKeepsALineOfHisOwn) {
    const std::string name(kTotalsName);
    GameBuilder g1(kTeam, kOpponent), g2(kTeam, kOpponent), g3(kTeam, kOpponent);
    g1.player(Side::Home, name, {0}).player(Side::Home, "Ann", {0, 1});
    g1.events(Side::Home,
              {shot(name, shot_result::kTwoPointMade), shot("Ann", shot_result::kThreePointMade)});
    run({g1, g2, g3});
    ASSERT_EQ(stat.playerCount(), 3);
    const PlayerStat& player = stat.players()[0];
    EXPECT_EQ(player.name, name);
    expectColumns(player, {{"GP", 1}, {"PP", 1}, {"TP", 2}, {"PPG", 2}}, false);
    expectColumns(totals(), {{"GP", 3}, {"PP", 2}, {"TP", 5}, {"2M", 1}, {"3M", 1}}, false);
    // The name finds the player, never the totals line, which stays last through a sort.
    EXPECT_EQ(stat.indexOf(name), 0);
    stat.sortBy(sort_key::kTotalPoints);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ann", name, name}));
    EXPECT_EQ(stat.indexOf(name), 1);
    EXPECT_EQ(stat.players().back().totalPoints, 5);
}

TEST_F(Accumulate, TotalsPassTheSixteenBitRange) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Ann", {0})
        .repeat(Side::Home, shot("Ann", shot_result::kThreePointMade), 12000);
    run({g, g});
    EXPECT_EQ(record("Ann").totalPoints, 72000);
    EXPECT_EQ(totals().totalPoints, 72000);
    EXPECT_EQ(totals().threeAttempted, 24000);
    EXPECT_DOUBLE_EQ(record("Ann").pointsPerGame, 36000.0);
}

TEST_F(Accumulate, MoreThanAThousandGamesAndLongPathsAllCount) {
    const std::string deep = dir.path() + "/" + std::string(120, 'd');
    std::filesystem::create_directory(deep);
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Ann", {0}).events(Side::Home, {shot("Ann", shot_result::kFreeThrowMade)});
    std::string path = deep + "/game.gam";
    ASSERT_TRUE(g.game.save(path));
    ASSERT_GT(path.size(), static_cast<std::size_t>(record_limits::kMaxPathChars));
    constexpr int kGames = 1001;
    stat.teamName = kTeam;
    for (int i = 0; i < kGames; ++i) {
        stat.addFile(path);
    }
    stat.accumulate();
    EXPECT_EQ(stat.fileCount(), kGames);
    EXPECT_EQ(stat.files().back(), path);
    EXPECT_TRUE(stat.leftOut().empty());
    EXPECT_EQ(stat.leftOutText(), "");
    expectColumns(record("Ann"), {{"GP", kGames}, {"TP", kGames}, {"PPG", 1}}, false);
    EXPECT_EQ(totals().gamesPlayed, kGames);
}

TEST_F(Accumulate, AccumulatingAgainStartsAfresh) {
    GameBuilder g(kTeam, kOpponent);
    g.events(Side::Home, {shot("Ann", shot_result::kTwoPointMade)});
    run({g});
    stat.accumulate();
    EXPECT_EQ(stat.playerCount(), 2);
    EXPECT_EQ(record("Ann").totalPoints, 2);
}

TEST(StatLookup, ContainsIndexOfAndAddPlayer) {
    Stat stat;
    EXPECT_TRUE(stat.contains(""));
    EXPECT_FALSE(stat.contains("Ann"));
    EXPECT_EQ(stat.indexOf("Ann"), -1);
    stat.addPlayer("Ann");
    stat.addPlayer("Bob");
    stat.addPlayer("Ann");
    stat.addPlayer("");
    ASSERT_EQ(stat.playerCount(), 2);
    EXPECT_EQ(stat.indexOf("Bob"), 1);
    EXPECT_EQ(stat.players()[0], PlayerStat("Ann"));
    EXPECT_FALSE(stat.contains("ann"));
    EXPECT_EQ(stat.indexOf(std::string(kTotalsName)), -1);
}

// Sixty-four games are read on threads; four read one after another. Each of the four
// stands sixteen times among the sixty-four, so every count is sixteen times as large, the
// records come in the same order and the left-out games are named in the order selected.
TEST_F(Accumulate, ASeasonReadOnThreadsAddsUpAsOneGameAtATime) {
    GameBuilder home(kTeam, kOpponent), away(kOpponent, kTeam), others("Owls", kOpponent);
    home.player(Side::Home, "Cal", {0, 1})
        .player(Side::Home, "Rae", {2})
        .events(Side::Home, {shot("Cal", shot_result::kThreePointMade), event("Ann", kSteal),
                             shot("Rae", shot_result::kFreeThrowMissed)});
    away.player(Side::Visitor, "Dee", {0})
        .player(Side::Visitor, "Cal", {3})
        .events(Side::Visitor, {event("Bea", kAssist), shot("Cal", shot_result::kTwoPointMade)});
    others.events(Side::Home, {shot("Zed", shot_result::kTwoPointMade)});
    const std::vector<std::string> four = {home.save(dir, "home.gam"), away.save(dir, "away.gam"),
                                           others.save(dir, "others.gam"), dir.file("gone.gam")};
    Stat one;
    one.teamName = kTeam;
    for (const std::string& path : four) {
        one.addFile(path);
    }
    one.accumulate();

    constexpr int kTimes = 16;
    stat.teamName = kTeam;
    for (int i = 0; i < kTimes; ++i) {
        for (const std::string& path : four) {
            stat.addFile(path);
        }
    }
    stat.accumulate();

    EXPECT_EQ(names(), recordNames(one));
    ASSERT_EQ(stat.playerCount(), one.playerCount());
    for (std::size_t r = 0; r < one.players().size(); ++r) {
        for (const StatColumn& c : statColumns()) {
            const double times = c.isCounter() ? kTimes : 1;
            EXPECT_DOUBLE_EQ(c.value(stat.players()[r]), times * c.value(one.players()[r]))
                << one.players()[r].name << " " << c.label;
        }
    }
    ASSERT_EQ(stat.leftOut().size(), kTimes * one.leftOut().size());
    for (std::size_t i = 0; i < stat.leftOut().size(); ++i) {
        EXPECT_EQ(stat.leftOut()[i], one.leftOut()[i % one.leftOut().size()]) << i;
    }
}
