// The conventions every command of hoopsy-tool follows: a file of the other kind is refused,
// "-" is the standard stream, an existing file is replaced only with --overwrite, and every
// JSON document carries its format version with percentages on one scale.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/records/file_io.h"
#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "support/stats_games.h"
#include "tool_run.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";

// A team file, a game of that team and the JSON and text forms of records, all in one folder.
class ToolConventions : public ::testing::Test {
protected:
    void SetUp() override {
        GameBuilder g(kTeam, "Hawks");
        // 4 of 9 field goals: 44.4444 per cent.
        g.player(Side::Home, "Ann", {0})
            .repeat(Side::Home, shot("Ann", shot_result::kTwoPointMade), 4)
            .repeat(Side::Home, shot("Ann", shot_result::kTwoPointMissed), 5);
        game = g.save(dir, "game.gam");
        Team t = g.game.homeTeam;
        team = dir.file("team.tem");
        EXPECT_TRUE(t.save(team));
        writeText(dir.file("roster.txt"), "Lions\nPat\nSam\nAmes,1,1,12\n");
    }

    // Runs the tool in the folder (so that a file named "-" would land there), with the
    // standard input from a file there when one is named.
    ToolRun run(const std::string& args, const std::string& input = "") const {
        std::string line = "cd " + shellQuote(dir.path()) + " && " + shellQuote(HOOPSY_TOOL) + " " +
                           args + " 2>" + shellQuote(dir.file("stderr.txt"));
        if (!input.empty()) {
            line += " <" + shellQuote(dir.file(input));
        }
        ProcessResult result = runProcess(line);
        return {result.exitCode, result.output, readText(dir.file("stderr.txt"))};
    }

    std::string json(const std::string& args) const {
        ToolRun shown = run(args);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        return shown.out;
    }

    TempDir dir;
    std::string game;
    std::string team;
};

struct CommandCase {
    const char* what;
    std::string args;   // TEAM and GAME stand for the files of the fixture
    const char* input;  // a file of the fixture's folder for standard input, or ""
    const char* expected;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.what;
}

std::string expand(std::string args, const std::string& team, const std::string& game) {
    for (auto [word, path] :
         {std::pair{std::string("TEAM"), team}, std::pair{std::string("GAME"), game}}) {
        for (std::size_t at = args.find(word); at != std::string::npos; at = args.find(word)) {
            args.replace(at, word.size(), shellQuote(path));
        }
    }
    return args;
}

class FileKindRefusals : public ToolConventions,
                         public ::testing::WithParamInterface<CommandCase> {};

}  // namespace

TEST_P(FileKindRefusals, TheOtherKindIsOneLineNamingTheCommand) {
    const CommandCase& c = GetParam();
    ToolRun r = run(expand(c.args, team, game));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 200);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileKindRefusals,
    ::testing::Values(CommandCase{"TeamShowOfAGame", "team show GAME", "",
                                  "is a game file, not a team file; use hoopsy-tool game show"},
                      CommandCase{"GameShowOfATeam", "game show TEAM", "",
                                  "is a team file, not a game file; use hoopsy-tool team show"},
                      CommandCase{"StatsOfATeam", "stats --team Eagles GAME TEAM", "",
                                  "is a team file, not a game file"},
                      CommandCase{"ShotsOfATeam", "shots --team Eagles TEAM", "", "is a team file"},
                      CommandCase{"PrintGameOfATeam", "print game TEAM --pdf out.pdf", "",
                                  "is a team file"}),
    CaseName());

TEST_F(ToolConventions, EachKindIsStillReadByItsOwnCommand) {
    EXPECT_EQ(run("team show " + shellQuote(team)).exitCode, 0);
    EXPECT_EQ(run("game show " + shellQuote(game)).exitCode, 0);
}

namespace {

class StandardStreams : public ToolConventions,
                        public ::testing::WithParamInterface<CommandCase> {};

}  // namespace

// "-" is standard output for what a command writes and standard input for what it reads;
// no file named "-" is made.
TEST_P(StandardStreams, DashIsTheStandardStream) {
    const CommandCase& c = GetParam();
    writeText(dir.file("team.json"), json("team show " + shellQuote(team)));
    writeText(dir.file("game.json"), json("game show " + shellQuote(game)));
    ToolRun r = run(expand(c.args, team, game), c.input);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("-")));
    if (std::string(c.expected) == "TEAMFILE") {
        // The team as its file holds it; the path field names no file on standard output.
        Team written, original;
        std::string error;
        ASSERT_TRUE(written.fromBytes(std::vector<std::uint8_t>(r.out.begin(), r.out.end()), error))
            << error;
        ASSERT_TRUE(original.load(team));
        original.fileName.clear();
        EXPECT_EQ(written, original);
    } else if (std::string(c.expected) == "GAMEFILE") {
        const std::vector<std::uint8_t> bytes = readBytes(game);
        EXPECT_EQ(r.out, std::string(bytes.begin(), bytes.end()));
    } else if (std::string(c.expected) == "OUT.tem") {
        Team imported;
        ASSERT_TRUE(imported.load(dir.file("out.tem")));
        EXPECT_EQ(imported.teamName, "Lions");
    } else {
        EXPECT_TRUE(r.out.starts_with(c.expected)) << r.out.substr(0, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandardStreams,
    ::testing::Values(CommandCase{"CsvToOutput", "stats --team Eagles --csv - GAME", "",
                                  "PLAYER,GP,PP,TP,PPG,2M,2A,2%"},
                      CommandCase{"PdfToOutput", "print game GAME --pdf -", "", "%PDF-"},
                      CommandCase{"PngToOutput", "shots --team Eagles --png - GAME", "", "\x89PNG"},
                      CommandCase{"TeamWriteToOutput", "team write -", "team.json", "TEAMFILE"},
                      CommandCase{"GameWriteToOutput", "game write -", "game.json", "GAMEFILE"},
                      CommandCase{"TeamImportFromInput", "team import - out.tem", "roster.txt",
                                  "OUT.tem"}),
    CaseName());

TEST_F(ToolConventions, TheCsvOnStandardOutputIsTheExportAlone) {
    ToolRun r = run("stats --team Eagles --csv - " + shellQuote(game));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Stat stat;
    stat.teamName = kTeam;
    stat.addFile(game);
    stat.accumulate();
    stat.sortBy(sort_key::kDefault);
    EXPECT_EQ(r.out, stat_export::text(stat));
    EXPECT_EQ(run("stats --team Eagles --json --csv - " + shellQuote(game)).exitCode, 2);
}

namespace {

class ExistingFiles : public ToolConventions, public ::testing::WithParamInterface<CommandCase> {};

}  // namespace

// Every command that writes a file refuses an existing one in one line and writes nothing,
// and replaces it with --overwrite.
TEST_P(ExistingFiles, AreReplacedOnlyWithOverwrite) {
    const CommandCase& c = GetParam();
    writeText(dir.file("team.json"), json("team show " + shellQuote(team)));
    writeText(dir.file("game.json"), json("game show " + shellQuote(game)));
    const std::string target = dir.file(c.expected);
    writeText(target, "keep me");
    ToolRun kept = run(expand(c.args, team, game), c.input);
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_EQ(kept.err,
              "hoopsy-tool: " + std::string(c.expected) + " already exists; give --overwrite\n");
    EXPECT_TRUE(kept.out.empty());
    EXPECT_EQ(readText(target), "keep me");

    ToolRun replaced = run(expand(c.args, team, game) + " --overwrite", c.input);
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(readText(target), "keep me");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingFiles,
    ::testing::Values(CommandCase{"TeamWrite", "team write out.tem", "team.json", "out.tem"},
                      CommandCase{"GameWrite", "game write out.gam", "game.json", "out.gam"},
                      CommandCase{"TeamImport", "team import roster.txt out.tem", "", "out.tem"},
                      CommandCase{"ShotsPng", "shots --team Eagles GAME --png out.png", "",
                                  "out.png"},
                      CommandCase{"PrintPdf", "print game GAME --pdf out.pdf", "", "out.pdf"}),
    CaseName());

namespace {

class JsonDocuments : public ToolConventions, public ::testing::WithParamInterface<CommandCase> {};

}  // namespace

TEST_P(JsonDocuments, BeginWithTheFormatVersion) {
    nlohmann::ordered_json j =
        nlohmann::ordered_json::parse(json(expand(GetParam().args, team, game)));
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j.begin().key(), "formatVersion");
    EXPECT_EQ(j["formatVersion"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDocuments,
    ::testing::Values(CommandCase{"TeamShow", "team show TEAM", "", ""},
                      CommandCase{"GameShow", "game show GAME", "", ""},
                      CommandCase{"StatsJson", "stats --team Eagles --json GAME", "", ""},
                      CommandCase{"ShotsJson", "shots --team Eagles --json GAME", "", ""}),
    CaseName());

TEST_F(ToolConventions, PercentagesAreOnOneScaleToFourDecimals) {
    const std::string text = json("stats --team Eagles --json " + shellQuote(game));
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    const auto& ann = j["players"][0];
    ASSERT_EQ(ann["name"], "Ann");
    EXPECT_EQ(ann["fieldGoalPercent"].get<double>(), 44.4444);
    EXPECT_EQ(ann["twoPercent"].get<double>(), 44.4444);
    // Two-pointers only: the effective and true shooting percentages are the field-goal one.
    EXPECT_EQ(ann["efgPct"].get<double>(), 44.4444);
    EXPECT_EQ(ann["tsPct"].get<double>(), 44.4444);
    EXPECT_NE(text.find("\"fieldGoalPercent\": 44.4444,"), std::string::npos) << text;
}

TEST_F(ToolConventions, ReadersTakeFormatOneWithOrWithoutTheVersionAndRefuseOthers) {
    nlohmann::ordered_json shown =
        nlohmann::ordered_json::parse(json("team show " + shellQuote(team)));
    nlohmann::ordered_json without = shown;
    without.erase("formatVersion");
    nlohmann::ordered_json later = shown;
    later["formatVersion"] = 2;
    writeText(dir.file("with.json"), shown.dump());
    writeText(dir.file("without.json"), without.dump());
    writeText(dir.file("later.json"), later.dump());
    EXPECT_EQ(run("team write a.tem", "with.json").exitCode, 0);
    EXPECT_EQ(run("team write b.tem", "without.json").exitCode, 0);
    ToolRun refused = run("team write c.tem", "later.json");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("formatVersion must be 1"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.tem")));
    Team with, withoutVersion;
    ASSERT_TRUE(with.load(dir.file("a.tem")));
    ASSERT_TRUE(withoutVersion.load(dir.file("b.tem")));
    withoutVersion.fileName = with.fileName;
    EXPECT_EQ(with, withoutVersion);
}
