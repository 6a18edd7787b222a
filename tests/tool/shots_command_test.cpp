#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <nlohmann/json.hpp>

#include "core/stats/period_range.h"
#include "core/stats/scatter_info.h"
#include "support/stats_games.h"
#include "tool_run.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";

// Two games of the team, at home and away, and one without it.
class ShotsTool : public ::testing::Test {
protected:
    void SetUp() override {
        GameBuilder home(kTeam, "Hawks"), away("Hawks", kTeam), other("Owls", "Hawks");
        // The free throw is there to be left out: it appears in neither the counts nor the points.
        // Bob shoots here although only Ann is put on this roster, and the last argument of each
        // shot is its period, counted from 0.
        home.player(Side::Home, "Ann", {0})
            .events(Side::Home, {fieldGoal("Ann", shot_result::kThreePointMade, 57, 77, 4),
                                 fieldGoal("Ann", shot_result::kFreeThrowMade, 1, 1, 0),
                                 fieldGoal("Bob", shot_result::kTwoPointMissed, 20, 30, 0)})
            .events(Side::Visitor, {fieldGoal("Hank", shot_result::kTwoPointMade, 40, 50, 1)});
        // The team is now the visitor, so its shots must be taken from the other side, and Hank's
        // from the home side.
        away.player(Side::Visitor, "Bob", {0})
            .events(Side::Visitor, {fieldGoal("Ann", shot_result::kTwoPointMade, 10, 12, 2)})
            .events(Side::Home, {fieldGoal("Hank", shot_result::kThreePointMissed, 5, 6, 3)});
        other.events(Side::Home, {fieldGoal("Olly", shot_result::kTwoPointMade, 9, 9, 0)});
        // The order matters: points are listed game by game, so Ann's shot in period 4 of the
        // first game comes before her shot in period 2 of the second.
        files = {home.save(dir, "home.gam"), away.save(dir, "away.gam"),
                 other.save(dir, "other.gam")};
    }

    ToolRun shots(std::vector<std::string> extra) const {
        std::vector<std::string> args{"shots", "--team", kTeam};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), files.begin(), files.end());
        return runTool(dir, args);
    }

    TempDir dir;
    std::vector<std::string> files;
};

using Points = std::vector<std::vector<int>>;

// Reduces each point to {x, y, period} in list order, so a test can compare it with a plain braced
// list.
Points pointsOf(const nlohmann::json& list) {
    Points out;
    for (const auto& p : list) {
        out.push_back({p["x"].get<int>(), p["y"].get<int>(), p["period"].get<int>()});
    }
    return out;
}

}  // namespace

TEST_F(ShotsTool, SummaryCountsEveryPeriodChoice) {
    ToolRun run = shots({});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = linesOf(run.out);
    // Two heading lines, then one row for each period choice.
    ASSERT_EQ(lines.size(), 2u + period_choice::kCount) << run.out;
    // The count is of the files given, including the game the team did not play in.
    EXPECT_EQ(lines[0], "Eagles, Whole Team, 3 games");
    EXPECT_EQ(wordsOf(lines[1]), (std::vector<std::string>{"Period", "Made", "Missed"}));
    // Made: the three in overtime and a two in period 2; missed: a two in period 0.
    const std::vector<std::vector<std::string>> rows = {
        {"Whole", "Game", "2", "1"},     {"First", "Half", "0", "1"},
        {"Second", "Half", "1", "0"},    {"First", "Quarter", "0", "1"},
        {"Second", "Quarter", "0", "0"}, {"Third", "Quarter", "1", "0"},
        {"Fourth", "Quarter", "0", "0"}, {"Overtime", "1", "0"},
    };
    // Overtime belongs to neither half: the 2 made in the whole game are 1 in the second half and
    // 1 in overtime. Its label is one word, so that row has three words where the others have
    // four.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(wordsOf(lines[i + 2]), rows[i]) << lines[i + 2];
    }
    // A game without the team is no failure; it is passed over with one line on the error output.
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("other.gam (without Eagles)"), std::string::npos) << run.err;
}

TEST_F(ShotsTool, APeriodGivenLimitsTheSummaryToIt) {
    ToolRun run = shots({"--opponents", "--period", "q2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "Eagles, Opposing Team(s), 3 games");
    // Hank made his shot in period 1, the second quarter; his miss in period 3 must not be
    // counted.
    EXPECT_EQ(wordsOf(lines[2]), (std::vector<std::string>{"Second", "Quarter", "1", "0"}));
}

TEST_F(ShotsTool, PngIsTheScreenChartAtThePicturesSize) {
    const std::string overtime = dir.file("overtime.png");
    const std::string first = dir.file("first.png");
    const std::string noArc = dir.file("none.png");
    ASSERT_EQ(shots({"--period", "overtime", "--png", overtime}).exitCode, 0);
    ASSERT_EQ(shots({"--period", "q1", "--png", first}).exitCode, 0);
    ASSERT_EQ(shots({"--period", "overtime", "--arc", "none", "--png", noArc}).exitCode, 0);
    const QImage withThree(QString::fromStdString(overtime));
    // At this size one pixel is one unit of shot position, so a shot at (57, 77) can be looked up
    // at that same pixel.
    ASSERT_EQ(withThree.size(), QSize(118, 199));
    EXPECT_EQ(withThree.pixelColor(57, 77), QColor(0, 255, 100));  // the made three
    const QImage without(QString::fromStdString(first));
    // The three was made in overtime, so the first quarter's chart must not show it at that spot.
    EXPECT_NE(without.pixelColor(57, 77), QColor(0, 255, 100));
    EXPECT_EQ(without.pixelColor(20, 30), QColor(255, 0, 0));  // Bob's miss in period 0
    // The college court (the default) has its arc; the plain one has none.
    EXPECT_NE(QImage(QString::fromStdString(noArc)), withThree);
    // Leaving out the arc must not remove the shots.
    EXPECT_EQ(QImage(QString::fromStdString(noArc)).pixelColor(57, 77), QColor(0, 255, 100));
}

// The period is given twice in different forms: as an option such as "q3" in args, and as the
// label expected in the output, "Third Quarter".
struct JsonCase {
    const char* what;
    std::vector<std::string> args;
    const char* selection;
    const char* period;
    Points made;
    Points missed;
};

// WithParamInterface adds the parameter to the existing fixture, so each case gets freshly saved
// games from SetUp.
class ShotsJson : public ShotsTool, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(ShotsJson, PointsOfThePeriodChoiceInCollectionOrder) {
    const JsonCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    ToolRun run = shots(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // ordered_json keeps the keys as printed; plain json would sort them by name and make the
    // check of their order below meaningless.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : j.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"team", "selection", "period", "made", "missed"}));
    EXPECT_EQ(j["team"], kTeam);
    EXPECT_EQ(j["selection"], c.selection);
    EXPECT_EQ(j["period"], c.period);
    EXPECT_EQ(pointsOf(j["made"]), c.made);
    EXPECT_EQ(pointsOf(j["missed"]), c.missed);
}

// Players are matched by the name in the events, not by the roster of that game. Bob's miss is in
// the first game though he is only on the second roster, and Ann's shot at (10, 12) is in the
// second though she is only on the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotsJson,
    ::testing::Values(
        JsonCase{
            "WholeTeam", {}, "Whole Team", "Whole Game", {{57, 77, 4}, {10, 12, 2}}, {{20, 30, 0}}},
        JsonCase{"Overtime", {"--period", "overtime"}, "Whole Team", "Overtime", {{57, 77, 4}}, {}},
        JsonCase{
            "ThirdQuarter", {"--period", "q3"}, "Whole Team", "Third Quarter", {{10, 12, 2}}, {}},
        JsonCase{"Opponents",
                 {"--opponents"},
                 "Opposing Team(s)",
                 "Whole Game",
                 {{40, 50, 1}},
                 {{5, 6, 3}}},
        JsonCase{"Player", {"--player", "Bob"}, "Bob", "Whole Game", {}, {{20, 30, 0}}},
        JsonCase{"PlayerOfTheFirstRosterOnly",
                 {"--player", "Ann", "--period", "second-half"},
                 "Ann",
                 "Second Half",
                 {{10, 12, 2}},
                 {}}),
    CaseName());

class ShotsFailures : public ShotsTool, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShotsFailures, ExitWithOneClearLine) {
    expectFailure(dir, GetParam(), files);
}

// Hank shoots in two of the games but for the opponents, so he is unknown as a player of this
// team. Failures that depend on the games or the disk give 1, and mistakes in the options give 2.
// Only the last case passes false, as it has to run without the game files.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotsFailures,
    ::testing::Values(
        FailureCase{"MissingFile", {"shots", "--team", kTeam, "MISSING"}, true, 1, "missing.gam"},
        FailureCase{"TeamInNoGame", {"shots", "--team", "Bears"}, true, 1, "\"Bears\""},
        FailureCase{
            "UnknownPlayer", {"shots", "--team", kTeam, "--player", "Hank"}, true, 1, "\"Hank\""},
        FailureCase{"UnknownPeriod",
                    {"shots", "--team", kTeam, "--period", "q5"},
                    true,
                    2,
                    "unknown period"},
        FailureCase{"PlayerAndOpponents",
                    {"shots", "--team", kTeam, "--player", "Ann", "--opponents"},
                    true,
                    2,
                    "excludes"},
        FailureCase{
            "UnknownArc", {"shots", "--team", kTeam, "--arc", "nba"}, true, 2, "unknown arc"},
        FailureCase{"PngNotWritable",
                    {"shots", "--team", kTeam, "--png", "/nonexistent/chart.png"},
                    true,
                    1,
                    "/nonexistent/chart.png"},
        FailureCase{"NoTeam", {"shots"}, true, 2, "--team"},
        FailureCase{"NoFiles", {"shots", "--team", kTeam}, false, 2, "files"}),
    CaseName());
