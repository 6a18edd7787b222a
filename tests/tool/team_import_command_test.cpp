#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/team.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

class ToolTeamImport : public ::testing::Test {
protected:
    ProcessResult run(const std::string& args) {
        // The shell gets args as it stands, so callers quote each path themselves. The redirect
        // truncates stderr.txt, so errorText() reports the latest run.
        return runProcess(shellQuote(HOOPSY_TOOL) + " team import " + args + " 2>" +
                          shellQuote(dir.file("stderr.txt")));
    }
    std::string errorText() { return readText(dir.file("stderr.txt")); }
    std::string text(const std::string& name, const std::string& content) {
        writeText(dir.file(name), content);
        return dir.file(name);
    }

    TempDir dir;
};

TEST_F(ToolTeamImport, WritesTheTeamFileTheTextDescribes) {
    // CRLF endings here and bare LF in the tests below must both be accepted.
    const std::string in =
        text("lions.txt", "Lions\r\nPat Coach\r\nSam\r\nAmes,1,1,12\r\nZeno,3,0,-1\r\n");
    const std::string out = dir.file("lions.tem");
    ProcessResult r = run(shellQuote(in) + " " + shellQuote(out));
    ASSERT_EQ(r.exitCode, 0) << errorText();
    EXPECT_EQ(errorText(), "");
    Team team;
    ASSERT_TRUE(team.load(out));
    EXPECT_EQ(team.teamName, "Lions");
    EXPECT_EQ(team.assistant, "Sam");
    ASSERT_EQ(team.roster.playerCount(), 2);
    EXPECT_EQ(team.roster.players[1].name, "Zeno");
    EXPECT_EQ(team.roster.players[1].number, -1);
    // 266 bytes without players plus 47 for each: 266 + 94 = 360.
    EXPECT_EQ(std::filesystem::file_size(out), 266u + 2 * 47u);
}

TEST_F(ToolTeamImport, AWrongLineIsOneLineOnStandardErrorAndNothingIsWritten) {
    const std::string in = text("bad.txt", "Lions\nPat\nSam\nAmes,1,1,12\nCole,1,6,3\n");
    const std::string out = dir.file("bad.tem");
    ProcessResult r = run(shellQuote(in) + " " + shellQuote(out));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(errorText(), "hoopsy-tool: " + in + ": line 5: floor slot 6 is outside 0..5\n");
    EXPECT_FALSE(std::filesystem::exists(out));

    ProcessResult missing = run(shellQuote(dir.file("none.txt")) + " " + shellQuote(out));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(errorText().find("none.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ToolTeamImport, AnExistingTeamFileIsReplacedOnlyWithOverwrite) {
    const std::string in = text("lions.txt", "Lions\nPat\nSam\n");
    const std::string out = text("lions.tem", "keep me");
    ProcessResult kept = run(shellQuote(in) + " " + shellQuote(out));
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_EQ(errorText(),
              "hoopsy-tool: " + out + ": exists already; give --overwrite to replace it\n");
    EXPECT_EQ(readText(out), "keep me");

    ProcessResult replaced = run(shellQuote(in) + " " + shellQuote(out) + " --overwrite");
    ASSERT_EQ(replaced.exitCode, 0) << errorText();
    // With no players listed, the file is the bare 266 bytes.
    EXPECT_EQ(std::filesystem::file_size(out), 266u);
}

TEST_F(ToolTeamImport, ANameWithoutExtensionGetsTem) {
    const std::string in = text("lions.txt", "Lions\nPat\nSam\n");
    ASSERT_EQ(run(shellQuote(in) + " " + shellQuote(dir.file("lions"))).exitCode, 0) << errorText();
    EXPECT_TRUE(std::filesystem::exists(dir.file("lions.tem")));
}

TEST_F(ToolTeamImport, UsageErrorsExitWithTwo) {
    // The test creates none of the files named here; wrong arguments must give 2, not the 1 of a
    // missing input.
    EXPECT_EQ(run("").exitCode, 2);
    EXPECT_EQ(run("only.txt").exitCode, 2);
    EXPECT_EQ(run("a.txt b.tem --replace").exitCode, 2);
}

}  // namespace
