#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "support/stats_games.h"
#include "tool_run.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";

// Three games: the team at home, the team away, and one without it.
class StatsTool : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the games are made afresh and a test may
    // write into dir. The Eagles score 8 points in all: Ann 2 + 3, Bob 3.
    void SetUp() override {
        GameBuilder home(kTeam, "Hawks"), away("Hawks", kTeam), other("Owls", "Hawks");
        home.player(Side::Home, "Ann", {0, 1})
            .player(Side::Home, "Bob", {0})
            .player(Side::Home, "Cy", {})
            .events(Side::Home,
                    {shot("Ann", shot_result::kTwoPointMade),
                     shot("Bob", shot_result::kThreePointMade), event("Ann", event_type::kAssist),
                     event("Bob", event_type::kAssist), event("Bob", event_type::kAssist)});
        // Hank scores for the other side, so counting the wrong side's events would show: the
        // Eagles would total 10 points instead of 8.
        away.player(Side::Visitor, "Ann", {2, 3})
            .events(Side::Visitor, {shot("Ann", shot_result::kFreeThrowMissed),
                                    shot("Ann", shot_result::kThreePointMade)})
            .events(Side::Home, {shot("Hank", shot_result::kTwoPointMade)});
        other.events(Side::Home, {shot("Olly", shot_result::kTwoPointMade)});
        files = {home.save(dir, "home.gam"), away.save(dir, "away.gam"),
                 other.save(dir, "other.gam")};
    }

    // Puts the extra options between the team and the game files, so a test passes just what it
    // varies.
    ToolRun stats(std::vector<std::string> extra) const {
        std::vector<std::string> args{"stats", "--team", kTeam};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), files.begin(), files.end());
        return runTool(dir, args);
    }

    // The same statistics computed in process, for comparison.
    Stat expectedStat(SortKey key) const {
        Stat stat;
        stat.teamName = kTeam;
        for (const std::string& f : files) {
            stat.addFile(f);
        }
        // Runs once, after the last file is added; the sort then orders the accumulated records.
        stat.accumulate();
        stat.sortBy(key);
        return stat;
    }

    TempDir dir;
    std::vector<std::string> files;
};

}  // namespace

TEST_F(StatsTool, TableHasLabelsSortedRecordsAndTotalsLast) {
    ToolRun run = stats({});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = linesOf(run.out);
    // playerCount() includes the totals record: Ann, Bob, Cy and the totals make 4, and the labels
    // and two rules bring the table to 7 lines.
    Stat expected = expectedStat(sort_key::kDefault);
    // Labels, a rule, the players, a rule and the totals.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(expected.playerCount() + 3));
    std::vector<std::string> labels{std::string(kPlayerLabel)};
    for (const StatColumn& c : statColumns()) {
        labels.emplace_back(c.label);
    }
    EXPECT_EQ(wordsOf(lines[0]), labels);
    EXPECT_EQ(lines[1].find_first_not_of('-'), std::string::npos);
    EXPECT_EQ(lines[lines.size() - 2], lines[1]);
    // Leaves out the rule before the totals, so row r pairs with players()[r] and the totals with
    // index 3.
    std::vector<std::string> rows{lines[2], lines[3], lines[4], lines.back()};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PlayerStat& record = expected.players()[r];
        // The name is split like the printed row, because wordsOf returns TEAM TOTALS as two
        // words.
        std::vector<std::string> cells = wordsOf(record.name);
        for (const StatColumn& c : statColumns()) {
            cells.push_back(stat_format::cellText(record, c));
        }
        EXPECT_EQ(wordsOf(rows[r]), cells) << rows[r];
        EXPECT_EQ(rows[r].size(), lines[0].size()) << "aligned: " << rows[r];
    }
    EXPECT_EQ(wordsOf(lines[2])[0], "Ann");  // 8 points before Bob's 3
    EXPECT_EQ(lines.back().rfind("TEAM TOTALS", 0), 0u);
    // The game without the team is counted and said so, on one line.
    EXPECT_EQ(linesOf(run.err).size(), 1u);
    EXPECT_NE(run.err.find("1 of 3 games was left out: other.gam (without Eagles)"),
              std::string::npos)
        << run.err;
}

TEST_F(StatsTool, SortKeyByColumnLabelInAnyCase) {
    // Each label sorts as its number does; the derived columns and the ones with a "%" too.
    for (const char* label : {"PPG", "2M", "FG%", "fg%", "3%", "TECH", "tpg"}) {
        const StatColumn* column = nullptr;
        for (const StatColumn& c : statColumns()) {
            // Lengths are compared first because std::equal takes its range from c.label and could
            // read past the end of a shorter label.
            if (c.label.size() == std::string_view(label).size() &&
                std::equal(c.label.begin(), c.label.end(), label, [](char a, char b) {
                    // toupper is undefined for negative values other than EOF, and a plain char
                    // may be signed.
                    return std::toupper(static_cast<unsigned char>(a)) ==
                           std::toupper(static_cast<unsigned char>(b));
                })) {
                column = &c;
            }
        }
        ASSERT_NE(column, nullptr) << label;
        // A sort key is the column's index in the table, so the distance from the first column
        // gives the number to pass.
        const auto key = static_cast<SortKey>(column - statColumns().data());
        ToolRun byLabel = stats({"--sort", label});
        ASSERT_EQ(byLabel.exitCode, 0) << label << ": " << byLabel.err;
        EXPECT_EQ(byLabel.out, stats({"--sort", std::to_string(key)}).out) << label;
    }
    // Index 2 is the first player row, after the labels and the rule. Bob has 2 assists to Ann's
    // 1.
    EXPECT_EQ(wordsOf(linesOf(stats({"--sort", "AS"}).out)[2])[0], "Bob");
}

TEST_F(StatsTool, HelpListsEverySortKey) {
    ToolRun run = runTool(dir, {"stats", "--help"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (SortKey key = 0; key < sort_key::kCount; ++key) {
        const StatColumn& c = statColumn(key);
        std::string row = std::to_string(key);  // the number, the label, then its name
        row += "  ";
        row += c.label;
        // The space closes the label, so it can't match as the beginning of a longer one.
        row += ' ';
        const auto at = run.out.find(row);
        ASSERT_NE(at, std::string::npos) << row;
        // The search resumes at the matched row, so an earlier mention of the name in the help
        // can't satisfy it.
        EXPECT_NE(run.out.find(c.sortName, at), std::string::npos) << c.sortName;
    }
}

TEST_F(StatsTool, JsonAddsEffectiveAndTrueShooting) {
    ToolRun run = stats({"--json", "--sort", "GP"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(run.out);
    // Percentages as the table shows them, to four decimals.
    std::map<std::string, std::pair<double, double>> expected = {
        // Ann: 2M 1 of 1, 3M 1 of 1, FT 0 of 1, TP 5: (2 + 0.5) / 2 and 5 / (2 x 2.44).
        {"Ann", {125.0, 102.459}},
        // Bob: 3M 1 of 1, TP 3.
        {"Bob", {150.0, 150.0}},
        // Cy took no shot.
        {"Cy", {0, 0}},
        // (3 + 0.5 x 2) / 3 and 8 / (2 x 3.44)
        {"TEAM TOTALS", {133.3333, 116.2791}},
    };
    ASSERT_EQ(j["players"].size(), expected.size());
    for (const auto& record : j["players"]) {
        const auto& want = expected.at(record["name"].get<std::string>());
        EXPECT_DOUBLE_EQ(record["efgPct"].get<double>(), want.first) << record["name"];
        EXPECT_DOUBLE_EQ(record["tsPct"].get<double>(), want.second) << record["name"];
    }
}

TEST_F(StatsTool, SortKeyByNumberOrName) {
    ToolRun byName = stats({"--sort", "Assists"});
    ToolRun byNumber = stats({"--sort", "16"});
    ToolRun anyCase = stats({"--sort", "assists"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);
    EXPECT_EQ(byName.out, anyCase.out);
    EXPECT_EQ(wordsOf(linesOf(byName.out)[2])[0], "Bob");
    // The default order puts Ann first, so a run that ignored --sort would be caught here.
    EXPECT_NE(byName.out, stats({}).out);
}

TEST_F(StatsTool, CsvIsTheExportAndExistingFilesNeedAFlag) {
    const std::string path = dir.file("season.txt");
    // Key 16 is kAssists, so the runs below that pass 16 must reproduce this text.
    const std::string text = stat_export::text(expectedStat(sort_key::kAssists));
    ASSERT_EQ(stats({"--sort", "16", "--csv", path}).exitCode, 0);
    EXPECT_EQ(readText(path), text);

    ToolRun refused = stats({"--csv", path});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(linesOf(refused.err).size(), 1u);
    EXPECT_NE(refused.err.find("--append or --overwrite"), std::string::npos) << refused.err;
    EXPECT_EQ(readText(path), text);

    // Appending puts one CRLF between the old text and the new; overwriting afterwards must bring
    // the two copies back to one.
    ASSERT_EQ(stats({"--sort", "16", "--csv", path, "--append"}).exitCode, 0);
    EXPECT_EQ(readText(path), text + "\r\n" + text);
    ASSERT_EQ(stats({"--sort", "16", "--csv", path, "--overwrite"}).exitCode, 0);
    EXPECT_EQ(readText(path), text);
}

TEST_F(StatsTool, JsonCarriesTheFieldsOfEveryRecord) {
    ToolRun run = stats({"--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(run.out);
    Stat expected = expectedStat(sort_key::kDefault);
    EXPECT_EQ(j["teamName"], kTeam);
    EXPECT_EQ(j["fileCount"], 3);
    ASSERT_EQ(j["players"].size(), static_cast<std::size_t>(expected.playerCount()));
    for (std::size_t r = 0; r < j["players"].size(); ++r) {
        const auto& record = j["players"][r];
        const PlayerStat& want = expected.players()[r];
        std::vector<std::string> keys;
        for (const auto& item : record.items()) {
            keys.push_back(item.key());
        }
        ASSERT_EQ(keys.size(), 1u + sort_key::kCount + 2 + floor_column::kCount);
        EXPECT_EQ(keys[0], "name");
        EXPECT_EQ(record["name"], want.name);
        for (std::size_t i = 0; i < fieldOrder().size(); ++i) {
            const StatColumn& c = statColumn(fieldOrder()[i]);
            EXPECT_EQ(keys[i + 1], c.fieldName);
            // Rates to four decimals.
            EXPECT_NEAR(record[keys[i + 1]].get<double>(), c.value(want), 0.00005)
                << want.name << " " << c.fieldName;
        }
        // Games recorded before substitutions were kept know neither.
        EXPECT_TRUE(record["minutes"].is_null()) << want.name;
        EXPECT_TRUE(record["plusMinus"].is_null()) << want.name;
    }
    EXPECT_EQ(j["players"].back()["name"], "TEAM TOTALS");
    // other.gam is a game without the team.
    EXPECT_EQ(j["players"].back()["gamesPlayed"], 2);
}

// StatsTool already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StatsToolFailures : public StatsTool, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StatsToolFailures, ExitWithOneClearLine) {
    expectFailure(dir, GetParam(), files);
}

// Exit code 1 is for a run that fails on its files or team, 2 for a wrong command line. The bool
// says whether the three good games follow the arguments, so MissingFile also shows that one bad
// game fails the run despite good ones after it. UnknownSortKey needs 31 to stay outside the valid
// keys when columns are added.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsToolFailures,
    ::testing::Values(
        FailureCase{"MissingFile", {"stats", "--team", kTeam, "MISSING"}, true, 1, "missing.gam"},
        FailureCase{"FolderAsGame", {"stats", "--team", kTeam, "FOLDER"}, true, 1, "is a folder"},
        FailureCase{"FolderAsExportToAppend",
                    {"stats", "--team", kTeam, "--csv", "FOLDER", "--append"},
                    true,
                    1,
                    "is a folder"},
        FailureCase{"TeamInNoGame", {"stats", "--team", "Bears"}, true, 1, "\"Bears\""},
        FailureCase{"UnknownSortKey",
                    {"stats", "--team", kTeam, "--sort", "31"},
                    true,
                    2,
                    "unknown sort key"},
        FailureCase{
            "UnknownLabel", {"stats", "--team", kTeam, "--sort", "PPGX"}, true, 2, "column label"},
        FailureCase{"NoTeam", {"stats"}, true, 2, "--team"},
        FailureCase{"NoFiles", {"stats", "--team", kTeam}, false, 2, "files"},
        FailureCase{"AppendWithoutCsv", {"stats", "--team", kTeam, "--append"}, true, 2, "--csv"},
        FailureCase{"AppendAndOverwrite",
                    {"stats", "--team", kTeam, "--csv", "x.txt", "--append", "--overwrite"},
                    true,
                    2,
                    "excludes"}),
    CaseName());
