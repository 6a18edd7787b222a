#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/substituted_game.h"
#include "tool_run.h"

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kTeam = "Harbor Hawks";

// The hand-made game twice and the same game as an old one that kept no lineups.
class LineupsTool : public ::testing::Test {
protected:
    void SetUp() override {
        played = save(substituted_game::played(), "played.gam");
        old = save(substituted_game::old(), "old.gam");
    }
    std::string save(Game game, const std::string& name) {
        const std::string path = dir.file(name);
        std::string error;
        EXPECT_TRUE(game.save(path, &error)) << error;
        return path;
    }
    json jsonOf(std::vector<std::string> args) {
        const ToolRun run = runTool(dir, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return json::parse(run.out);
    }
    static const json& named(const json& list, const std::string& name) {
        for (const json& item : list) {
            if (item["name"] == name) {
                return item;
            }
        }
        ADD_FAILURE() << name << " not listed";
        return list.front();
    }

    TempDir dir;
    std::string played;
    std::string old;
};

}  // namespace

TEST_F(LineupsTool, JsonListsPlayersAndLineupsOverTheGames) {
    const json j = jsonOf({"lineups", "--team", kTeam, "--json", played, played, old});
    EXPECT_EQ(j["formatVersion"], 1);
    EXPECT_EQ(j["gamesKnown"], 2);
    EXPECT_EQ(j["gamesWithClock"], 2);
    EXPECT_EQ(j["gamesNotKnown"], 1);
    EXPECT_EQ(j["sortedBy"], "time");
    const struct {
        const char* name;
        double minutes;
        int plusMinus;
    } cases[] = {{"H1", 8.0, -2}, {"H5", 0.3333, +4}, {"H6", 7.6667, -6}};
    for (const auto& c : cases) {
        const json& p = named(j["players"], c.name);
        EXPECT_DOUBLE_EQ(p["minutes"].get<double>(), c.minutes) << c.name;
        EXPECT_EQ(p["plusMinus"], c.plusMinus) << c.name;
        EXPECT_EQ(p["games"], 2) << c.name;
    }
    ASSERT_EQ(j["lineups"].size(), 2u);
    const json& longest = j["lineups"][0];
    EXPECT_EQ(longest["players"], json({"H1", "H2", "H3", "H4", "H6"}));
    EXPECT_DOUBLE_EQ(longest["minutes"].get<double>(), 7.6667);
    EXPECT_EQ(longest["pointsFor"], 0);
    EXPECT_EQ(longest["pointsAgainst"], 6);
    EXPECT_EQ(longest["plusMinus"], -6);
}

TEST_F(LineupsTool, ByPlusMinusPutsTheBestLineupFirst) {
    const json j = jsonOf({"lineups", "--team", kTeam, "--json", "--by", "plusminus", played});
    EXPECT_EQ(j["sortedBy"], "plusminus");
    EXPECT_EQ(j["lineups"][0]["players"], json({"H1", "H2", "H3", "H4", "H5"}));
    EXPECT_EQ(j["lineups"][0]["plusMinus"], 2);
}

TEST_F(LineupsTool, AnOldGameSaysNotKnown) {
    const ToolRun run = runTool(dir, {"lineups", "--team", kTeam, old});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("0 game(s) with lineups"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 not known"), std::string::npos) << run.out;
    const json j = jsonOf({"lineups", "--team", kTeam, "--json", old});
    EXPECT_TRUE(j["players"].empty());
    EXPECT_TRUE(j["lineups"].empty());
    EXPECT_EQ(j["sortedBy"], "plusminus");  // no time to sort by
}

TEST_F(LineupsTool, TheTableShowsTimesAndSignedFigures) {
    const ToolRun run = runTool(dir, {"lineups", "--team", kTeam, played});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    const auto h6 = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("H6 "); });
    ASSERT_NE(h6, lines.end()) << run.out;
    EXPECT_EQ(wordsOf(*h6), (std::vector<std::string>{"H6", "1", "3:50", "0", "3", "-3"}));
    EXPECT_NE(run.out.find("3:50     0     3    -3  H1, H2, H3, H4, H6"), std::string::npos)
        << run.out;
}

TEST_F(LineupsTool, StatsJsonCarriesMinutesAndPlusMinusPerGame) {
    const json j = jsonOf({"stats", "--team", kTeam, "--json", played, old});
    const json& h5 = named(j["players"], "H5");
    EXPECT_DOUBLE_EQ(h5["minutes"].get<double>(), 0.1667);  // 0:10 in the one known game
    EXPECT_DOUBLE_EQ(h5["plusMinus"].get<double>(), 2.0);
    EXPECT_TRUE(named(j["players"], "H7")["minutes"].is_null());
    EXPECT_DOUBLE_EQ(named(j["players"], "TEAM TOTALS")["plusMinus"].get<double>(), -1.0);
}

TEST_F(LineupsTool, AnUnknownOrderIsRefused) {
    const ToolRun run = runTool(dir, {"lineups", "--team", kTeam, "--by", "points", played});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("--by"), std::string::npos) << run.err;
}
