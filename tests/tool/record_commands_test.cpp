#include <gtest/gtest.h>

#include "core/records/game.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

// Only the program path is quoted. The arguments go to the shell as they are, which lets callers
// add "<" redirections but makes them quote their own paths.
std::string tool(const std::string& args) {
    return shellQuote(HOOPSY_TOOL) + " " + args;
}

// A team with values that are easily lost on the way through JSON: accented letters, the numbers
// -1 and 0, and fields left at their defaults.
Team comets() {
    Team t;
    t.teamName = "Comets";
    t.coach = "Renée Dubois";
    t.logoFile = "logoone.bmp";
    t.logoFade = 20;
    t.roster.append(Player{.name = "José Núñez", .number = -1, .position = 1, .floorSlot = 1});
    t.roster.append(Player{.name = "Abe Lund", .number = 0, .playedInPeriod = {1, 1}});
    return t;
}

class ToolRecords : public ::testing::Test {
protected:
    ProcessResult run(const std::string& args) {
        // Appended after any "<" in the arguments, so both redirections apply to the same command
        // and r.output holds standard output alone.
        return runProcess(tool(args) + " 2>" + shellQuote(dir.file("stderr.txt")));
    }
    std::string errorText() { return readText(dir.file("stderr.txt")); }

    TempDir dir;
};

}  // namespace

TEST_F(ToolRecords, TeamShowThenWriteReproducesTheFile) {
    Team t = comets();
    std::string path = dir.file("comets.tem");
    ASSERT_TRUE(t.save(path));
    ProcessResult shown = run("team show " + shellQuote(path));
    ASSERT_EQ(shown.exitCode, 0) << errorText();
    EXPECT_NE(shown.output.find("\"name\": \"José Núñez\""), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("\"logoFade\": 20"), std::string::npos);
    writeText(dir.file("team.json"), shown.output);

    // Writes over the file that was just shown; unlike the print command, this needs no option to
    // replace an existing file.
    ProcessResult written =
        run("team write " + shellQuote(path) + " < " + shellQuote(dir.file("team.json")));
    ASSERT_EQ(written.exitCode, 0) << errorText();
    Team back;
    ASSERT_TRUE(back.load(path));
    // A loaded team carries its path in fileName, which comets() leaves unset, so the expected
    // value needs it before the two can be equal.
    EXPECT_EQ(back, [&] {
        Team c = comets();
        c.fileName = path;
        return c;
    }());
    // These bytes come from the tool's first write, so the check below compares two writes of the
    // same JSON: repeating it must change nothing.
    std::vector<std::uint8_t> before = readBytes(path);
    ASSERT_EQ(
        run("team write " + shellQuote(path) + " < " + shellQuote(dir.file("team.json"))).exitCode,
        0);
    EXPECT_EQ(readBytes(path), before);
}

TEST_F(ToolRecords, GameShowThenWriteReproducesTheFileByteForByte) {
    Game g(false);
    g.header.court = "Mill Arena";
    g.homeTeam = comets();
    // This path is plain data inside the game and need not exist; it has to survive the trip
    // through JSON.
    g.homeTeam.fileName = "/teams/comets.tem";
    g.visitorTeam.teamName = "Owls";
    GameEvent made;
    made.player = g.homeTeam.roster.players[0];
    made.type = event_type::kShot;
    made.shotResult = shot_result::kThreePointMade;
    made.shotX = 20;
    made.shotY = 80;
    // Periods count from 0, so 4 is the first one after the four quarters and is shown as "OT1".
    made.period = 4;
    g.addEvent(Side::Home, made);
    GameEvent timeOut;
    timeOut.player.number = 0;
    timeOut.type = event_type::kTimeOut;
    g.addEvent(Side::Visitor, timeOut);
    std::string path = dir.file("g.gam");
    ASSERT_TRUE(g.save(path));
    auto original = readBytes(path);

    ProcessResult shown = run("game show " + shellQuote(path));
    ASSERT_EQ(shown.exitCode, 0) << errorText();
    // The JSON also carries values worked out from the events: one made three gives a home score
    // of 3, and the time out leaves the visitors at 0.
    for (const char* part : {"\"homeScore\": 3", "\"visitorScore\": 0",
                             "\"kindName\": \"Three Point Made\"", "\"periodName\": \"OT1\"",
                             "\"typeName\": \"Time Out\"", "\"fileName\": \"/teams/comets.tem\""}) {
        EXPECT_NE(shown.output.find(part), std::string::npos) << part;
    }
    writeText(dir.file("game.json"), shown.output);
    // The copy goes to a new path, so equal bytes can come only from the JSON and not from a file
    // left untouched.
    std::string copy = dir.file("copy.gam");
    ASSERT_EQ(
        run("game write " + shellQuote(copy) + " < " + shellQuote(dir.file("game.json"))).exitCode,
        0)
        << errorText();
    EXPECT_EQ(readBytes(copy), original);
}

TEST_F(ToolRecords, FailuresExitWithOneClearLineAndWriteNothing) {
    // A hundred zero bytes are too damaged for either kind of record, so the team and game
    // commands share this file.
    writeBytes(dir.file("short.tem"), std::vector<std::uint8_t>(100, 0));
    writeText(dir.file("bad.json"), "{ not json");
    writeText(dir.file("range.json"),
              R"({"teamName":"T","coach":"","assistant":"","logoFile":"l.bmp","logoMode":70000,)"
              R"("logoFade":0,"players":[]})");
    // The name has 31 characters against a limit of 24.
    writeText(dir.file("long.json"),
              R"({"teamName":"A name that is far too long for","coach":"","assistant":"",)"
              R"("logoFile":"l.bmp","logoMode":0,"logoFade":0,"players":[]})");
    struct Case {
        std::string args;
        std::string message;
        std::string mustNotExist;
    };
    // An empty last field marks a show command, which has no output file to check for. The final
    // case gives team JSON to the game command, which reports the header it lacks.
    const std::vector<Case> cases = {
        {"team show " + dir.file("none.tem"), "none.tem", ""},
        {"team show " + dir.file("short.tem"), "short.tem is damaged", ""},
        {"game show " + dir.file("short.tem"), "short.tem is damaged", ""},
        {"team show " + dir.path(), dir.path() + " is a folder", ""},
        {"game show " + dir.path(), dir.path() + " is a folder", ""},
        {"team write " + dir.file("a.tem") + " < " + dir.file("bad.json"), "not valid JSON",
         dir.file("a.tem")},
        {"team write " + dir.file("b.tem") + " < " + dir.file("range.json"),
         "logoMode is out of range", dir.file("b.tem")},
        {"team write " + dir.file("c.tem") + " < " + dir.file("long.json"),
         "teamName is longer than 24", dir.file("c.tem")},
        {"game write " + dir.file("d.gam") + " < " + dir.file("range.json"), "header is missing",
         dir.file("d.gam")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ProcessResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        std::string err = errorText();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        if (!c.mustNotExist.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.mustNotExist));
        }
    }
}

// Every number outside its field's range is refused and shown as it was written, however
// large; text with a zero character, which a file cannot store, is refused too.
TEST_F(ToolRecords, NumbersOutOfRangeAndZeroCharactersAreRefused) {
    auto team = [](const std::string& number, const std::string& name) {
        return R"({"teamName":")" + name +
               R"(","coach":"","assistant":"","logoFile":"l.bmp","logoMode":0,"logoFade":0,)"
               R"("players":[{"name":"Al","number":)" +
               number + R"(,"playedInPeriod":[0,0,0,0,0,0,0,0],"position":0,"floorSlot":0}]})";
    };
    struct Case {
        std::string json;
        std::string message;
    };
    // The values sit at the edges where a conversion could wrap or round: 2^64 - 1, 2^63, 2^63 - 1
    // and one below -2^63, then 30 digits, then one step outside the 16-bit range of -32768 to
    // 32767. A wrapped value could pass as valid, and a rounded one would show other digits in the
    // message.
    const std::vector<Case> cases = {
        {team("18446744073709551615", "T"), "number is out of range (18446744073709551615)"},
        {team("9223372036854775808", "T"), "number is out of range (9223372036854775808)"},
        {team("9223372036854775807", "T"), "number is out of range (9223372036854775807)"},
        {team("-9223372036854775809", "T"), "number is out of range (-9223372036854775809)"},
        {team("123456789012345678901234567890", "T"),
         "number is out of range (123456789012345678901234567890)"},
        {team("32768", "T"), "number is out of range (32768)"},
        {team("-32769", "T"), "number is out of range (-32769)"},
        {team("4.5", "T"), "number must be a whole number"},
        {team("1", "A\\u0000b"), "teamName holds a character a file cannot store"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.json);
        // Each case has its own files, so an output left by one cannot upset the check of another.
        std::string input = dir.file("in" + std::to_string(i) + ".json");
        std::string out = dir.file("out" + std::to_string(i) + ".tem");
        writeText(input, c.json);
        ProcessResult r = run("team write " + shellQuote(out) + " < " + shellQuote(input));
        EXPECT_EQ(r.exitCode, 1);
        std::string err = errorText();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The lowest accepted number, one above the refused -32769, must be written and load back
    // unchanged.
    writeText(dir.file("edge.json"), team("-32768", "T"));
    ASSERT_EQ(run("team write " + shellQuote(dir.file("edge.tem")) + " < " +
                  shellQuote(dir.file("edge.json")))
                  .exitCode,
              0)
        << errorText();
    Team edge;
    ASSERT_TRUE(edge.load(dir.file("edge.tem")));
    EXPECT_EQ(edge.roster.players.at(0).number, -32768);
}

TEST_F(ToolRecords, UsageErrorsAndHelp) {
    EXPECT_EQ(run("").exitCode, 2);
    EXPECT_EQ(run("team").exitCode, 2);
    EXPECT_EQ(run("team show").exitCode, 2);
    EXPECT_EQ(run("game frobnicate x").exitCode, 2);
    // Help succeeds at each level, even where a path is otherwise required, and goes to standard
    // output, since run sends error output elsewhere.
    for (const char* help : {"--help", "team --help", "game show --help", "team write --help"}) {
        ProcessResult r = run(help);
        EXPECT_EQ(r.exitCode, 0) << help;
        EXPECT_NE(r.output.find("Usage"), std::string::npos) << help;
    }
}
