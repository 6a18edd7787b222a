#include <gtest/gtest.h>

#include "core/records/game.h"
#include "support/pdf_text.h"
#include "support/stats_games.h"
#include "support/temp_dir.h"
#include "tool/tool_run.h"

namespace {

// Players are numbered from 1, so 8 of them with the prefix "Home" end at "Home Player 8"; finding
// that last name on a page shows that the roster was not cut short.
Team team(const std::string& name, const std::string& prefix, int players) {
    Team t;
    t.teamName = name;
    for (int i = 1; i <= players; ++i) {
        Player p;
        p.name = prefix + " Player " + std::to_string(i);
        p.number = static_cast<std::int16_t>(i);
        t.roster.append(p);
    }
    return t;
}

// Each shot is at x 57, y 77 in period 0; just the shooter and the result vary.
GameEvent made(const std::string& name, std::int16_t result) {
    return stats_games::fieldGoal(name, result, 57, 77, 0);
}

class PrintTool : public ::testing::Test {
protected:
    // Must stay ahead of the two paths: members are initialised in declaration order, and both
    // initialisers call dir.file.
    TempDir dir;
    std::string gameFile = dir.file("final.gam");
    std::string pdf = dir.file("box.pdf");

    void SetUp() override {
        Game game(false);
        game.homeTeam = team("Harbor Hawks", "Home", 8);
        game.visitorTeam = team("Valley Vipers", "Away", 9);
        // The header holds its own copies of the team names, so they are set here as well as in
        // the teams.
        game.header.homeTeamName = "Harbor Hawks";
        game.header.visitorTeamName = "Valley Vipers";
        game.header.hour = 19;
        game.header.minute = 5;
        game.homeEvents = {made("Home Player 1", shot_result::kThreePointMade)};
        game.visitorEvents = {made("Away Player 2", shot_result::kTwoPointMade)};
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a game that was not saved.
        ASSERT_TRUE(game.save(gameFile));
    }

    ToolRun run(std::vector<std::string> args) {
        // The list is taken by value, so the caller's stays as it was. An empty list becomes a
        // bare "print", which the error table relies on.
        args.insert(args.begin(), "print");
        return runTool(dir, args);
    }
};

TEST_F(PrintTool, GamePrintsBothTeamsOnTwoLetterPages) {
    const ToolRun r = run({"game", gameFile, "--pdf", pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(pdfPageCount(pdf), 2);
    // 612 x 792 points is 8.5 x 11 inches at 72 points to the inch.
    EXPECT_NE(pdfInfo(pdf, "Page size").find("612 x 792 pts (letter)"), std::string::npos);
    EXPECT_EQ(pdfInfo(pdf, "Title"), "final.gam");  // the game, not where it is kept
    const std::string home = pdfText(pdf, 1);
    const std::string visitors = pdfText(pdf, 2);
    EXPECT_NE(home.find("Home Player 8"), std::string::npos) << home;
    EXPECT_EQ(home.find("Away Player"), std::string::npos);
    EXPECT_NE(visitors.find("Away Player 9"), std::string::npos) << visitors;
    EXPECT_NE(home.find("at 19:05"), std::string::npos);
    // Each page lists one roster but must still show the score of both teams.
    for (const std::string& page : {home, visitors}) {
        // The scores follow the events: 3 for the home team, 2 for the visitors.
        EXPECT_NE(squeezed(page).find("\nFinal Score, Harbor Hawks 3\nValley Vipers 2\n"),
                  std::string::npos)
            << page;
    }
}

TEST_F(PrintTool, TeamChoiceAndPaper) {
    ASSERT_EQ(run({"game", gameFile, "--team", "visitor", "--paper", "a4", "--pdf", pdf}).exitCode,
              0);
    // Choosing one team drops the other team's page, so the count falls from 2 to 1.
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_NE(pdfInfo(pdf, "Page size").find("(A4)"), std::string::npos);
    EXPECT_NE(pdfText(pdf).find("Away Player 1"), std::string::npos);
    EXPECT_EQ(pdfText(pdf).find("Home Player 1"), std::string::npos);
}

TEST_F(PrintTool, AnExistingPdfIsReplacedOnlyWithOverwrite) {
    // Plain text stands in for the old PDF: reading it back unchanged shows that the refused run
    // left it alone, and the page count at the end shows that it was really replaced.
    writeText(pdf, "keep me");
    const ToolRun refused = run({"game", gameFile, "--pdf", pdf});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "hoopsy-tool: " + pdf + " already exists; give --overwrite\n");
    EXPECT_EQ(readText(pdf), "keep me");
    EXPECT_EQ(run({"game", gameFile, "--pdf", pdf, "--overwrite"}).exitCode, 0);
    EXPECT_EQ(pdfPageCount(pdf), 2);
}

TEST_F(PrintTool, ErrorsAreOneLineAndUsageErrorsExitTwo) {
    const std::string damaged = dir.file("damaged.gam");
    writeText(damaged, "not a game");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 1 is for a sound command line whose work fails: a missing or damaged game, or a
    // folder that does not exist. Exit code 2 is for the command line itself: an unknown team
    // choice or paper, no --pdf, or no subcommand.
    const Case cases[] = {
        {{"game", dir.file("missing.gam"), "--pdf", pdf}, 1},
        {{"game", damaged, "--pdf", pdf}, 1},
        {{"game", gameFile, "--pdf", dir.file("no/such/folder/out.pdf")}, 1},
        {{"game", gameFile, "--team", "nobody", "--pdf", pdf}, 2},
        {{"game", gameFile, "--paper", "legal", "--pdf", pdf}, 2},
        {{"game", gameFile}, 2},
        {{}, 2},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        if (c.exitCode == 1) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    // No case may leave a PDF at the shared path, so one check after the loop covers them
    // together.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintTool, StatsPrintsTheTableInTheSortOrderWithTheFiles) {
    // Home Player 1 scored 3, Home Player 2 gave the only assist.
    Game second(false);
    ASSERT_TRUE(second.load(gameFile));
    // Over both files Home Player 1 has 3 + 3 = 6 points and no assist, while Home Player 2 has no
    // points and one assist. The two sort orders must therefore put different players first.
    second.homeEvents.push_back(stats_games::event("Home Player 2", event_type::kAssist));
    const std::string secondFile = dir.file("second.gam");
    ASSERT_TRUE(second.save(secondFile));
    struct Case {
        const char* sort;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"Total Points", "Home Player 1", "Home Player 2"},
                          {"Assists", "Home Player 2", "Home Player 1"}};
    for (const Case& c : cases) {
        // Both passes write to the same path, so the second would be refused without --overwrite.
        const ToolRun r = run({"stats", "--team", "Harbor Hawks", "--sort", c.sort, "--pdf", pdf,
                               "--overwrite", gameFile, secondFile});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string text = pdfText(pdf);
        EXPECT_EQ(pdfPageCount(pdf), 1);
        EXPECT_NE(text.find("Statistics for Harbor Hawks"), std::string::npos) << text;
        // For absent text find returns npos, the largest value, so a missing first name fails this
        // line and a missing second name fails the next.
        EXPECT_LT(text.find(c.first), text.find(c.second)) << c.sort;
        EXPECT_LT(text.find(c.second), text.find("TEAM TOTALS")) << c.sort;
        EXPECT_NE(text.find(gameFile + ", " + secondFile), std::string::npos) << text;
    }
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Corvane Hoopsheet Stats");
}

TEST_F(PrintTool, ShotsPrintsOneChartPageNamingTheSelection) {
    struct Case {
        std::vector<std::string> selection;
        const char* title;
    };
    const Case cases[] = {
        {{}, "Shot Analysis - Whole Team"},
        {{"--opponents", "--arc", "pro"}, "Shot Analysis - Opposing Team(s)"},
        {{"--player", "Home Player 1", "--period", "overtime", "--arc", "none"},
         "Shot Analysis - Home Player 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"shots", "--team", "Harbor Hawks"};
        // An empty selection adds nothing here and so stands for the whole team; the game file has
        // to follow the options.
        args.insert(args.end(), c.selection.begin(), c.selection.end());
        args.insert(args.end(), {"--pdf", pdf, "--overwrite", gameFile});
        const ToolRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(pdfPageCount(pdf), 1);
        // The document title is the same for each selection, so only the page text can tell the
        // charts apart.
        EXPECT_EQ(pdfInfo(pdf, "Title"), "Corvane Hoopsheet Shot Analysis");
        const std::string text = pdfText(pdf);
        EXPECT_NE(text.find(c.title), std::string::npos) << text;
        EXPECT_NE(text.find("o - Made, x - Missed"), std::string::npos) << text;
    }
}

TEST_F(PrintTool, ShotsErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // A team or player that the games do not contain gives 1, since that shows only once the file
    // is read. An unknown arc or period, or a player combined with --opponents, gives 2.
    const Case cases[] = {
        {{"shots", "--team", "Nobody", "--pdf", pdf, gameFile}, 1},
        {{"shots", "--team", "Harbor Hawks", "--player", "Nobody", "--pdf", pdf, gameFile}, 1},
        {{"shots", "--team", "Harbor Hawks", "--arc", "wide", "--pdf", pdf, gameFile}, 2},
        {{"shots", "--team", "Harbor Hawks", "--period", "q5", "--pdf", pdf, gameFile}, 2},
        {{"shots", "--team", "Harbor Hawks", "--player", "Home Player 1", "--opponents", "--pdf",
          pdf, gameFile},
         2},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintTool, StatsErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"stats", "--team", "Nobody", "--pdf", pdf, gameFile}, 1},
        {{"stats", "--team", "Harbor Hawks", "--pdf", pdf, dir.file("missing.gam")}, 1},
        {{"stats", "--team", "Harbor Hawks", "--sort", "Height", "--pdf", pdf, gameFile}, 2},
        {{"stats", "--team", "Harbor Hawks", "--pdf", pdf}, 2},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // Here a usage error takes two lines of error output and any other failure takes one.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.exitCode == 1 ? 1 : 2) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
