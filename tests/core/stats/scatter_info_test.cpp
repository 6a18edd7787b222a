#include <gtest/gtest.h>

#include "core/stats/period_range.h"
#include "core/stats/scatter_info.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";
constexpr const char* kOpponent = "Hawks";

ShotPoint at(int x, int y, int period) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
            static_cast<std::int16_t>(period)};
}

std::vector<std::string> choicesShowing(const std::vector<ShotPoint>& points) {
    std::vector<std::string> shown;
    for (const PeriodChoice& c : periodChoices()) {
        if (!shotsIn(points, c.range).empty()) {
            shown.emplace_back(c.text);
        }
    }
    return shown;
}

class Scatter : public ::testing::Test {
protected:
    void select(std::vector<GameBuilder> games) {
        scatter.teamName = kTeam;
        for (const std::string& path : saveGames(dir, games)) {
            scatter.addFile(path);
        }
    }

    TempDir dir;
    ScatterInfo scatter;
};

}  // namespace

TEST(PeriodChoices, ListOrderTextsAndRanges) {
    struct Expected {
        const char* text;
        PeriodRange range;
    };
    const std::vector<Expected> expected = {
        {"Whole Game", {0, 30}},    {"First Half", {0, 1}},     {"Second Half", {2, 3}},
        {"First Quarter", {0, 0}},  {"Second Quarter", {1, 1}}, {"Third Quarter", {2, 2}},
        {"Fourth Quarter", {3, 3}}, {"Overtime", {4, 30}},
    };
    ASSERT_EQ(periodChoices().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(periodChoices()[i].text, expected[i].text);
        EXPECT_EQ(periodChoices()[i].range, expected[i].range) << expected[i].text;
        EXPECT_EQ(periodChoiceNamed(periodChoices()[i].keyword), static_cast<int>(i));
    }
    EXPECT_EQ(periodChoiceNamed("q5"), -1);
}

TEST_F(Scatter, AMadeThreeInTheFirstOvertimeShowsUnderWholeGameAndOvertimeOnly) {
    GameBuilder g(kTeam, kOpponent);
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kThreePointMade, 57, 77, 4)});
    select({g});
    scatter.collectShots(" ", true, false);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(57, 77, 4)}));
    EXPECT_TRUE(scatter.missed().empty());
    EXPECT_EQ(choicesShowing(scatter.made()), (std::vector<std::string>{"Whole Game", "Overtime"}));
}

TEST_F(Scatter, ASecondHalfShotOfAHalvesGameShowsUnderSecondHalfAndThirdQuarter) {
    GameBuilder g(kTeam, kOpponent);
    g.game.usesHalves = 1;
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMissed, 30, 150, 2)});
    select({g});
    scatter.collectShots(" ", true, false);
    EXPECT_EQ(scatter.missed(), (std::vector<ShotPoint>{at(30, 150, 2)}));
    EXPECT_EQ(choicesShowing(scatter.missed()),
              (std::vector<std::string>{"Whole Game", "Second Half", "Third Quarter"}));
}

TEST_F(Scatter, OnlyFieldGoalsAreCollectedInRecordedOrder) {
    GameBuilder g(kTeam, kOpponent);
    GameEvent deleted = fieldGoal("Ann", shot_result::kTwoPointMade, 9, 9, 0);
    deleted.type = event_type::kNoEvent;
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kFreeThrowMade, 1, 1, 0),
                          fieldGoal("Ann", shot_result::kTwoPointMade, 10, 20, 0),
                          fieldGoal("Ann", shot_result::kFreeThrowMissed, 2, 2, 1),
                          fieldGoal("Bob", shot_result::kThreePointMissed, 11, 21, 1),
                          fieldGoal("Ann", shot_result::kNone, 3, 3, 1),
                          event("Ann", event_type::kRebound, rebound_kind::kOffensive), deleted,
                          fieldGoal("Bob", shot_result::kThreePointMade, 12, 22, 3),
                          fieldGoal("Ann", shot_result::kTwoPointMissed, 13, 23, 2)});
    select({g});
    scatter.collectShots(" ", true, false);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(10, 20, 0), at(12, 22, 3)}));
    EXPECT_EQ(scatter.missed(), (std::vector<ShotPoint>{at(11, 21, 1), at(13, 23, 2)}));
    EXPECT_EQ(scatter.madeCount(), 2);
    EXPECT_EQ(scatter.missedCount(), 2);
}

TEST_F(Scatter, OpponentsAreTakenFromTheOtherSideAsHomeAndAsVisitors) {
    GameBuilder home(kTeam, kOpponent), away("Owls", kTeam);
    home.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 1, 1, 0)})
        .events(Side::Visitor, {fieldGoal("Hank", shot_result::kTwoPointMade, 2, 2, 0)});
    away.events(Side::Visitor, {fieldGoal("Ann", shot_result::kTwoPointMissed, 3, 3, 0)})
        .events(Side::Home, {fieldGoal("Olly", shot_result::kThreePointMissed, 4, 4, 0)});
    select({home, away});
    scatter.collectShots(std::string(ScatterInfo::kOpponents), true, true);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(2, 2, 0)}));
    EXPECT_EQ(scatter.missed(), (std::vector<ShotPoint>{at(4, 4, 0)}));
    scatter.collectShots(std::string(ScatterInfo::kWholeTeam), true, false);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(1, 1, 0)}));
    EXPECT_EQ(scatter.missed(), (std::vector<ShotPoint>{at(3, 3, 0)}));
}

TEST_F(Scatter, APlayerIsMatchedByHisExactName) {
    GameBuilder g(kTeam, kOpponent);
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 1, 1, 0),
                          fieldGoal("ann", shot_result::kTwoPointMade, 2, 2, 0),
                          fieldGoal("Ann ", shot_result::kTwoPointMade, 3, 3, 0),
                          fieldGoal("Bob", shot_result::kTwoPointMissed, 4, 4, 0)})
        .events(Side::Visitor, {fieldGoal("Ann", shot_result::kTwoPointMade, 5, 5, 0)});
    select({g});
    scatter.collectShots("Ann", false, false);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(1, 1, 0)}));
    EXPECT_TRUE(scatter.missed().empty());
}

TEST_F(Scatter, PlayersOfEveryRosterAreOfferedOnceInOrder) {
    GameBuilder first(kTeam, kOpponent), second(kOpponent, kTeam), without("Owls", kOpponent);
    first.player(Side::Home, "Ann", {}).player(Side::Home, "Cy", {}).player(Side::Home, "", {});
    first.player(Side::Visitor, "Hank", {});
    second.player(Side::Visitor, "Bob", {}).player(Side::Visitor, "Ann", {});
    without.player(Side::Home, "Olly", {});
    select({first, second, without});
    EXPECT_EQ(scatter.playerNames(), (std::vector<std::string>{"Ann", "Cy", "Bob"}));
    EXPECT_EQ(scatter.playerListEntries(),
              (std::vector<std::string>{"Ann", "Cy", "Bob", "Whole Team", "Opposing Team(s)"}));
}

TEST_F(Scatter, ListEntriesChooseByPositionSoAPlayerCalledWholeTeamIsOnePlayer) {
    GameBuilder g(kTeam, kOpponent);
    g.player(Side::Home, "Whole Team", {})
        .events(Side::Home, {fieldGoal("Whole Team", shot_result::kTwoPointMade, 1, 1, 0),
                             fieldGoal("Ann", shot_result::kTwoPointMade, 2, 2, 0)})
        .events(Side::Visitor, {fieldGoal("Hank", shot_result::kTwoPointMade, 3, 3, 0)});
    select({g});
    struct EntryCase {
        int index;
        const char* selection;
        std::vector<ShotPoint> made;
    };
    for (const EntryCase& c : {EntryCase{0, "Whole Team", {at(1, 1, 0)}},
                               EntryCase{1, "Whole Team", {at(1, 1, 0), at(2, 2, 0)}},
                               EntryCase{2, "Opposing Team(s)", {at(3, 3, 0)}}}) {
        scatter.collectForEntry(c.index);
        EXPECT_EQ(scatter.playerSelection, c.selection) << c.index;
        EXPECT_EQ(scatter.made(), c.made) << c.index;
    }
    scatter.collectForEntry(3);  // no such entry: nothing changes
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(3, 3, 0)}));
}

TEST_F(Scatter, GamesThatGiveNothingAreNamed) {
    GameBuilder ours(kTeam, kOpponent), theirs("Owls", kOpponent);
    ours.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 1, 1, 0)});
    theirs.events(Side::Home, {fieldGoal("Olly", shot_result::kTwoPointMade, 2, 2, 0)});
    select({ours, theirs});
    scatter.addFile(dir.file("missing.gam"));
    scatter.collectShots(" ", true, false);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(1, 1, 0)}));
    EXPECT_EQ(scatter.leftOutText(),
              "2 of 3 games were left out: game1.gam (without Eagles), missing.gam (cannot be "
              "read)");
}

TEST_F(Scatter, AddedPointsAppendInOrder) {
    scatter.addMade(1, 2, 3);
    scatter.addMissed(4, 5, 6);
    scatter.addMade(7, 8, 9);
    EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{at(1, 2, 3), at(7, 8, 9)}));
    EXPECT_EQ(scatter.missed(), (std::vector<ShotPoint>{at(4, 5, 6)}));
}

// Forty-eight games, so that they are read on threads: collecting one chart only, as the
// command line does, gives exactly what collecting from every game's kept shots gives, and
// another chart asked for afterwards is still whole.
TEST_F(Scatter, OneChartCollectedAloneIsTheChartCollectedFromEveryGame) {
    GameBuilder home(kTeam, kOpponent), away(kOpponent, kTeam), without("Owls", kOpponent);
    home.player(Side::Home, "Ann", {})
        .events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 1, 1, 0),
                             fieldGoal("Bob", shot_result::kThreePointMissed, 2, 2, 1)})
        .events(Side::Visitor, {fieldGoal("Hank", shot_result::kTwoPointMissed, 3, 3, 2)});
    away.player(Side::Visitor, "Cy", {})
        .events(Side::Visitor, {fieldGoal("Cy", shot_result::kThreePointMade, 4, 4, 3),
                                fieldGoal("Ann", shot_result::kTwoPointMissed, 5, 5, 0)})
        .events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 6, 6, 1)});
    without.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 7, 7, 0)});
    std::vector<GameBuilder> season;
    for (int i = 0; i < 16; ++i) {
        season.insert(season.end(), {home, away, without});
    }
    select(season);
    struct Chart {
        std::string name;
        bool wholeTeam;
        bool opponents;
    };
    const std::vector<Chart> charts = {{"", true, false},
                                       {"", true, true},
                                       {"Ann", false, false},
                                       {"Cy", false, false},
                                       {"Nobody", false, false}};
    for (const Chart& c : charts) {
        ScatterInfo kept;
        kept.teamName = kTeam;
        for (const std::string& path : scatter.files()) {
            kept.addFile(path);
        }
        kept.collectShots(c.name, c.wholeTeam, c.opponents);
        for (const Chart& first : charts) {
            scatter.collectOnly(first.name, first.wholeTeam, first.opponents);
            EXPECT_EQ(scatter.playerNames(), (std::vector<std::string>{"Ann", "Cy"}));
            EXPECT_EQ(scatter.leftOut().size(), 16u);
            scatter.collectShots(c.name, c.wholeTeam, c.opponents);
            EXPECT_EQ(scatter.made(), kept.made()) << first.name << " then " << c.name;
            EXPECT_EQ(scatter.missed(), kept.missed()) << first.name << " then " << c.name;
        }
        scatter.collectOnly(c.name, c.wholeTeam, c.opponents);
        EXPECT_EQ(kept.analysedGameCount(), 32);  // the two games with the team, sixteen times
        EXPECT_EQ(scatter.analysedGameCount(), kept.analysedGameCount()) << c.name;
        EXPECT_EQ(scatter.made(), kept.made()) << c.name;
        EXPECT_EQ(scatter.missed(), kept.missed()) << c.name;
        EXPECT_EQ(scatter.madeCount() + scatter.missedCount() > 0, c.name != "Nobody") << c.name;
    }
}
