#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "stats/stat.h"
#include "stats/stat_export.h"
#include "stats/stat_format.h"
#include "support/run_process.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";

// One run of the tool with its exit code and both outputs.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun runTool(const TempDir& dir, const std::vector<std::string>& args) {
    std::string line = shellQuote(HOOPSY_TOOL);
    for (const std::string& a : args) {
        line += ' ';
        line += shellQuote(a);
    }
    const std::string errPath = dir.file("stderr.txt");
    ProcessResult result = runProcess(line + " 2>" + shellQuote(errPath));
    return {result.exitCode, result.output, readText(errPath)};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Three games: the team at home, the team away, and one without it.
class StatsTool : public ::testing::Test {
protected:
    void SetUp() override {
        GameBuilder home(kTeam, "Hawks"), away("Hawks", kTeam), other("Owls", "Hawks");
        home.player(Side::Home, "Ann", {0, 1})
            .player(Side::Home, "Bob", {0})
            .player(Side::Home, "Cy", {})
            .events(Side::Home,
                    {shot("Ann", shot_result::kTwoPointMade),
                     shot("Bob", shot_result::kThreePointMade), event("Ann", event_type::kAssist),
                     event("Bob", event_type::kAssist), event("Bob", event_type::kAssist)});
        away.player(Side::Visitor, "Ann", {2, 3})
            .events(Side::Visitor, {shot("Ann", shot_result::kFreeThrowMissed),
                                    shot("Ann", shot_result::kThreePointMade)})
            .events(Side::Home, {shot("Hank", shot_result::kTwoPointMade)});
        other.events(Side::Home, {shot("Olly", shot_result::kTwoPointMade)});
        files = {home.save(dir, "home.gam"), away.save(dir, "away.gam"),
                 other.save(dir, "other.gam")};
    }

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
    std::vector<std::string> rows{lines[2], lines[3], lines[4], lines.back()};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const PlayerStat& record = expected.players()[r];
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
    EXPECT_NE(run.err.find("1 of the 3 games"), std::string::npos) << run.err;
}

TEST_F(StatsTool, SortKeyByNumberOrName) {
    ToolRun byName = stats({"--sort", "Assists"});
    ToolRun byNumber = stats({"--sort", "16"});
    ToolRun anyCase = stats({"--sort", "assists"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);
    EXPECT_EQ(byName.out, anyCase.out);
    EXPECT_EQ(wordsOf(linesOf(byName.out)[2])[0], "Bob");
    EXPECT_NE(byName.out, stats({}).out);
}

TEST_F(StatsTool, CsvIsTheExportAndExistingFilesNeedAFlag) {
    const std::string path = dir.file("season.txt");
    const std::string text = stat_export::text(expectedStat(sort_key::kAssists));
    ASSERT_EQ(stats({"--sort", "16", "--csv", path}).exitCode, 0);
    EXPECT_EQ(readText(path), text);

    ToolRun refused = stats({"--csv", path});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(linesOf(refused.err).size(), 1u);
    EXPECT_NE(refused.err.find("--append or --overwrite"), std::string::npos) << refused.err;
    EXPECT_EQ(readText(path), text);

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
        ASSERT_EQ(keys.size(), 1u + sort_key::kCount);
        EXPECT_EQ(keys[0], "name");
        EXPECT_EQ(record["name"], want.name);
        for (std::size_t i = 0; i < fieldOrder().size(); ++i) {
            const StatColumn& c = statColumn(fieldOrder()[i]);
            EXPECT_EQ(keys[i + 1], c.fieldName);
            EXPECT_FLOAT_EQ(record[keys[i + 1]].get<float>(), static_cast<float>(c.value(want)))
                << want.name << " " << c.fieldName;
        }
    }
    EXPECT_EQ(j["players"].back()["name"], "TEAM TOTALS");
    EXPECT_EQ(j["players"].back()["gamesPlayed"], 3);
}

struct FailureCase {
    const char* what;
    std::vector<std::string> args;  // before the game files
    bool withFiles;
    int exitCode;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class StatsToolFailures : public StatsTool, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StatsToolFailures, ExitWithOneClearLine) {
    const FailureCase& c = GetParam();
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
        if (a == "MISSING") {
            a = dir.file("missing.gam");
        } else if (a == "FOLDER") {
            a = dir.path();
        }
    }
    if (c.withFiles) {
        args.insert(args.end(), files.begin(), files.end());
    }
    ToolRun run = runTool(dir, args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    if (c.exitCode == 1) {
        EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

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
        FailureCase{"NoTeam", {"stats"}, true, 2, "--team"},
        FailureCase{"NoFiles", {"stats", "--team", kTeam}, false, 2, "files"},
        FailureCase{"AppendWithoutCsv", {"stats", "--team", kTeam, "--append"}, true, 2, "--csv"},
        FailureCase{"AppendAndOverwrite",
                    {"stats", "--team", kTeam, "--csv", "x.txt", "--append", "--overwrite"},
                    true,
                    2,
                    "excludes"}),
    CaseName());
