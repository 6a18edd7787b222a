#include "core/teams/team_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

using team_import::parseText;
using team_import::Result;

constexpr const char* kHeader = "Lions\nPat Coach\nSam Helper\n";

Result importPlayers(const std::string& playerLines) {
    return parseText(kHeader + playerLines);
}

struct PlayerCase {
    const char* line;
    const char* name;
    int position, slot, number;
};

TEST(TeamImport, PlayerLinesReadNamePositionSlotAndNumber) {
    const PlayerCase cases[] = {
        {"Bob Smith,1,2,12", "Bob Smith", 1, 2, 12},
        {"name,", "name", 0, 0, 0},  // missing numbers are 0, not "00"
        {",3,4,5", "", 3, 4, 5},     // an empty name is a name
        {"Joe,3,0,-1", "Joe", 3, 0, -1},
        {"Joe, 2, 5, 99", "Joe", 2, 5, 99},     // blanks before a number are skipped
        {"Joe,+1,+2,+3", "Joe", 1, 2, 3},       // so is a plus sign
        {"Joe,2", "Joe", 2, 0, 0},              // numbers after the last one given are 0
        {"Joe,2,x,7", "Joe", 2, 0, 0},          // and those after one that cannot be read
        {"Joe,2 ,3,4", "Joe", 2, 0, 0},         // a blank before a comma ends the numbers
        {"Joe,1,1,7 starter", "Joe", 1, 1, 7},  // text after the last number is ignored
        {"Joe,1,1,7\r", "Joe", 1, 1, 7},        // a CR LF line end is one line end
        {"Joe,Jr,1,1,7", "Joe", 0, 0, 0},       // the name ends at the first comma
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123,1,1,1", "ABCDEFGHIJKLMNOPQRSTUVWX", 1, 1, 1},
        {"Éééééééééééééééééééééééééé,1,1,1", "Éééééééééééééééééééééééé", 1, 1, 1},
    };
    for (const PlayerCase& c : cases) {
        Result r = importPlayers(std::string(c.line) + "\n");
        ASSERT_TRUE(r.ok) << c.line << ": " << r.error;
        ASSERT_EQ(r.team.roster.playerCount(), 1) << c.line;
        const Player& p = r.team.roster.players[0];
        EXPECT_EQ(p.name, c.name) << c.line;
        EXPECT_EQ(p.position, c.position) << c.line;
        EXPECT_EQ(p.floorSlot, c.slot) << c.line;
        EXPECT_EQ(p.number, c.number) << c.line;
        EXPECT_EQ(p.playedInPeriod, (std::array<std::int16_t, 8>{})) << c.line;
    }
}

struct RefusedCase {
    const char* text;  // after the three header lines
    const char* error;
};

TEST(TeamImport, AWrongLineRefusesTheFileNamingLineAndProblem) {
    const RefusedCase cases[] = {
        {"A,1,1,1\nB,1,1,1\nC,4,0,0\n", "line 6: position 4 is outside 0..3"},
        {"C,-1,0,0\n", "line 4: position -1 is outside 0..3"},
        {"C,0,6,0\n", "line 4: floor slot 6 is outside 0..5"},
        {"C,0,-1,0\n", "line 4: floor slot -1 is outside 0..5"},
        {"C,0,0,100\n", "line 4: number 100 is outside -1..99"},
        {"C,0,0,-2\n", "line 4: number -2 is outside -1..99"},
        {"C,0,0,99999999999999999999\n", "line 4: number 9223372036854775807 is outside -1..99"},
        {"A,1,1,1\n\nB,1,1,1\n",
         "line 5: the line is empty; a player line is name,position,floor slot,number"},
        {"A,1,1,1\r\n\r\n",
         "line 5: the line is empty; a player line is name,position,floor "
         "slot,number"},
        {"Bob Smith\n", "line 4: no comma after the player's name"},
    };
    for (const RefusedCase& c : cases) {
        Result r = importPlayers(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.team.roster.playerCount(), 0) << c.text;
    }
}

TEST(TeamImport, TextsAFileCannotHoldAreRefused) {
    Result nul = importPlayers(std::string("Bo\0b,1,1,1\n", 11));
    EXPECT_EQ(nul.error, "line 4: it holds a NUL byte; is this a text file?");
    Result polish = parseText("Łódź Lions\nB\nC\n");
    EXPECT_EQ(polish.error, "line 1: \"Łódź Lions\" has a character a team file cannot hold");
    Result player = importPlayers("Wałęsa,1,1,1\n");
    EXPECT_EQ(player.error, "line 4: \"Wałęsa\" has a character a team file cannot hold");
}

TEST(TeamImport, HeaderLinesAreTheThreeTextsEachReadWhole) {
    Result r = parseText("Lions\nPat Coach\nSam Helper\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.team.teamName, "Lions");
    EXPECT_EQ(r.team.coach, "Pat Coach");
    EXPECT_EQ(r.team.assistant, "Sam Helper");
    EXPECT_EQ(r.team.reserved, "");
    EXPECT_EQ(r.team.logoFile, "default.bmp");
    EXPECT_EQ(r.team.logoMode, 0);
    EXPECT_EQ(r.team.logoFade, 0);
    EXPECT_EQ(r.team.roster.playerCount(), 0);

    // A 30-character name keeps its first 24 characters, and the coach is still line 2.
    Result longName = parseText("Northern Lights Academy Ravens\nPat Coach\nSam Helper\nA,1,1,1\n");
    ASSERT_TRUE(longName.ok) << longName.error;
    EXPECT_EQ(longName.team.teamName, "Northern Lights Academy ");
    EXPECT_EQ(longName.team.coach, "Pat Coach");
    EXPECT_EQ(longName.team.assistant, "Sam Helper");
    EXPECT_EQ(longName.team.roster.players.at(0).name, "A");

    // The last line needs no line end, and nothing of it is lost.
    Result noEnd = parseText("Lions\r\nPat Coach\r\nSam Helper");
    ASSERT_TRUE(noEnd.ok);
    EXPECT_EQ(noEnd.team.assistant, "Sam Helper");
    Result empties = parseText("\n\n\n");
    ASSERT_TRUE(empties.ok);
    EXPECT_EQ(empties.team.teamName, "");
}

TEST(TeamImport, FewerThanThreeLinesAreRefused) {
    const RefusedCase cases[] = {
        {"",
         "line 1: the team name is missing; lines 1 to 3 hold the team name, coach and "
         "assistant coach"},
        {"Lions\n",
         "line 2: the coach is missing; lines 1 to 3 hold the team name, coach and "
         "assistant coach"},
        {"Lions\nPat Coach",
         "line 3: the assistant coach is missing; lines 1 to 3 hold the team "
         "name, coach and assistant coach"},
    };
    for (const RefusedCase& c : cases) {
        Result r = parseText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

TEST(TeamImport, PlayersKeepFileOrderAndSharedSlotsAreBothImported) {
    Result r = importPlayers("Ames,1,1,4\nBrandt,1,1,5\nCole,0,0,0\n");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.team.roster.playerCount(), 3);
    EXPECT_EQ(r.team.roster.players[0].name, "Ames");
    EXPECT_EQ(r.team.roster.players[1].name, "Brandt");
    EXPECT_EQ(r.team.roster.players[0].floorSlot, 1);
    EXPECT_EQ(r.team.roster.players[1].floorSlot, 1);
    EXPECT_EQ(r.team.roster.players[2].number, 0);
}

TEST(TeamImport, Windows1252TextAndAUtf8MarkAreRead) {
    Result ansi = parseText("Caf\xE9 Club\nRen\xE9\x65\nX\nJos\xE9,1,1,1\n");
    ASSERT_TRUE(ansi.ok) << ansi.error;
    EXPECT_EQ(ansi.team.teamName, "Café Club");
    EXPECT_EQ(ansi.team.roster.players[0].name, "José");
    Result marked = parseText("\xEF\xBB\xBFLions\nA\nB\n");
    ASSERT_TRUE(marked.ok);
    EXPECT_EQ(marked.team.teamName, "Lions");
}

TEST(TeamImport, ThreeLinesSaveAsA266ByteTeamFile) {
    TempDir dir;
    const std::string text = dir.file("lions.txt");
    writeText(text, "Lions\nPat Coach\nSam Helper\n");
    Result r = team_import::readFile(text);
    ASSERT_TRUE(r.ok) << r.error;
    const std::string out = dir.file("lions.tem");
    ASSERT_TRUE(r.team.save(out));
    EXPECT_EQ(std::filesystem::file_size(out), 266u);
    Team back;
    ASSERT_TRUE(back.load(out));
    EXPECT_EQ(back.teamName, "Lions");
}

TEST(TeamImport, FileErrorsNameTheFile) {
    TempDir dir;
    const std::string text = dir.file("roster.txt");
    writeText(text, "A\nB\nC\nD,1,1,1\nE,9,1,1\n");
    EXPECT_EQ(team_import::readFile(text).error, text + ": line 5: position 9 is outside 0..3");
    writeText(text, "A\nB\n");
    EXPECT_EQ(team_import::readFile(text).error,
              text +
                  ": line 3: the assistant coach is missing; lines 1 to 3 hold the team "
                  "name, coach and assistant coach");
    const std::string missing = dir.file("missing.txt");
    Result none = team_import::readFile(missing);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error.rfind("cannot open " + missing, 0), 0u) << none.error;
}

TEST(TeamImport, ANameWithoutExtensionGetsTem) {
    const std::pair<const char*, const char*> cases[] = {
        {"/teams/lions", "/teams/lions.tem"},
        {"/teams/lions.tem", "/teams/lions.tem"},
        {"/teams/lions.bak", "/teams/lions.bak"},
        {"/my.teams/lions", "/my.teams/lions.tem"},  // a folder's period does not count
        {"lions", "lions.tem"},
    };
    for (const auto& [chosen, path] : cases) {
        EXPECT_EQ(team_import::teamFilePath(chosen), path) << chosen;
    }
}

}  // namespace
