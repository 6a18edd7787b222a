#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/records/league_rules.h"
#include "core/scoring/event_history.h"
#include "support/live_game.h"
#include "tool_run.h"

namespace {

constexpr Side H = Side::Home;
constexpr Side V = Side::Visitor;

// Q1: home 1 scores a two in the lane with an assist, visitor 1 a three; Q2: visitor 2 loses
// the ball to home 3's steal, home 1 makes a free throw, the visitors call time out.
class PbpTool : public ::testing::Test {
protected:
    void SetUp() override {
        record(0, H, 1, event_type::kShot, shot_result::kTwoPointMade, 57, 20);
        record(0, H, 2, event_type::kAssist, 0);
        record(0, V, 1, event_type::kShot, shot_result::kThreePointMade, 57, 80);
        record(1, V, 2, event_type::kTurnover, turnover_kind::kTravel);
        record(1, H, 3, event_type::kSteal, 0);
        record(1, H, 1, event_type::kShot, shot_result::kFreeThrowMade);
        ASSERT_TRUE(history.requestTimeOut(game, rules, V));
    }
    void record(int period, Side side, int number, std::int16_t type, std::int16_t kind, int x = 0,
                int y = 0) {
        game.currentPeriod = static_cast<std::int16_t>(period);
        GameEvent e;
        e.player = game.team(side).roster.players[static_cast<std::size_t>(number - 1)];
        e.type = type;
        setEventKind(e, kind);
        e.shotX = static_cast<std::int16_t>(x);
        e.shotY = static_cast<std::int16_t>(y);
        ASSERT_TRUE(history.recordUndoable(game, side, e, false));
    }
    std::string saved(const char* name) {
        std::string error;
        const std::string path = dir.file(name);
        EXPECT_TRUE(game.save(path, &error)) << error;
        return path;
    }
    nlohmann::json pbpJson(std::vector<std::string> args) {
        args.insert(args.begin(), "pbp");
        args.push_back("--json");
        const ToolRun run = runTool(dir, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }

    TempDir dir;
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;
};

TEST_F(PbpTool, JsonListsEveryEntryWithItsFollowUpsScoreAndTheSummary) {
    const nlohmann::json out = pbpJson({saved("g.gam")});
    EXPECT_EQ(out["formatVersion"], 1);
    EXPECT_EQ(out["estimated"], false);
    const nlohmann::json& entries = out["entries"];
    ASSERT_EQ(entries.size(), 5u);
    const nlohmann::json first = {{"order", 1},
                                  {"period", "Q1"},
                                  {"team", "home"},
                                  {"player", "H1"},
                                  {"number", "1"},
                                  {"type", "Shot"},
                                  {"kind", "Two Point Made"},
                                  {"text", "Two Point Made, assist 2-H2"},
                                  {"homeScore", 2},
                                  {"visitorScore", 0},
                                  {"estimated", false},
                                  {"followUps",
                                   {{{"order", 2},
                                     {"period", "Q1"},
                                     {"team", "home"},
                                     {"player", "H2"},
                                     {"number", "2"},
                                     {"type", "Assist"},
                                     {"kind", ""}}}}};
    EXPECT_EQ(entries[0], first);
    EXPECT_EQ(entries[2]["text"], "Turnover, Travel, steal 3-H3 (Harbor Hawks)");
    EXPECT_EQ(entries[2]["followUps"][0]["team"], "home");
    EXPECT_EQ(entries[3]["homeScore"], 3);
    EXPECT_EQ(entries[3]["visitorScore"], 3);
    EXPECT_EQ(entries[4]["type"], "Time Out");
    EXPECT_EQ(entries[4]["player"], "");
    const nlohmann::json& summary = out["summary"];
    EXPECT_EQ(summary["columns"], (nlohmann::json{"1", "2", "3", "4"}));
    EXPECT_EQ(summary["home"]["points"], (nlohmann::json{2, 1, 0, 0}));
    EXPECT_EQ(summary["visitor"]["timeOuts"], (nlohmann::json{0, 1, 0, 0}));
    EXPECT_EQ(summary["home"]["paintPoints"], 2);
    EXPECT_EQ(summary["home"]["pointsOffTurnovers"], 1);
    EXPECT_EQ(summary["leadChanges"], 1);
    EXPECT_EQ(summary["timesTied"], 1);
    EXPECT_EQ(
        summary["visitor"]["largestLead"],
        (nlohmann::json{{"points", 1}, {"period", "Q1"}, {"homeScore", 2}, {"visitorScore", 3}}));
}

TEST_F(PbpTool, FiltersByTeamAndPeriodKeepTheWholeGamesScore) {
    const std::string path = saved("g.gam");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        // The visitors' turnover line holds the home steal: it is the home team's too.
        {{"--team", "home"},
         {"Two Point Made, assist 2-H2", "Turnover, Travel, steal 3-H3 (Harbor Hawks)",
          "Free Throw Made"}},
        {{"--team", "visitor"},
         {"Three Point Made", "Turnover, Travel, steal 3-H3 (Harbor Hawks)", "Time Out"}},
        {{"--period", "q2"},
         {"Turnover, Travel, steal 3-H3 (Harbor Hawks)", "Free Throw Made", "Time Out"}},
        {{"--team", "home", "--period", "q1"}, {"Two Point Made, assist 2-H2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(path);
        std::vector<std::string> texts;
        const nlohmann::json out = pbpJson(args);
        for (const nlohmann::json& entry : out["entries"]) {
            texts.push_back(entry["text"]);
        }
        EXPECT_EQ(texts, c.texts) << c.args[1];
    }
    const nlohmann::json q2 = pbpJson({"--period", "q2", path});
    EXPECT_EQ(q2["entries"][1]["homeScore"], 3);
}

TEST_F(PbpTool, AGameWithoutOrderSaysItIsEstimatedInTextAndJson) {
    for (const Side side : {H, V}) {
        for (GameEvent& e : game.events(side)) {
            e.order = 0;
        }
    }
    const std::string path = saved("old.gam");
    const nlohmann::json out = pbpJson({path});
    EXPECT_EQ(out["estimated"], true);
    EXPECT_EQ(out["summary"]["estimated"], true);
    // Q1: home, visitor, home in turn; the order shown counts from 1.
    EXPECT_EQ(out["entries"][0]["estimated"], true);
    EXPECT_EQ(out["entries"][1]["order"], 2);
    EXPECT_EQ(out["entries"][1]["team"], "visitor");
    const ToolRun text = runTool(dir, {"pbp", path});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = linesOf(text.out);
    EXPECT_EQ(lines.front(), "order estimated");
    EXPECT_EQ(lines[1], "Q1  Harbor Hawks  1-H1  Two Point Made  2-0");
    EXPECT_NE(text.out.find("Lead changes: 1 (estimated)"), std::string::npos);
}

TEST_F(PbpTool, GameShowGivesTheOrderAndGameWriteTakesIt) {
    const std::string path = saved("g.gam");
    const ToolRun shown = runTool(dir, {"game", "show", path});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    nlohmann::json j = nlohmann::json::parse(shown.out);
    EXPECT_EQ(j["visitorEvents"][0]["order"], 3);
    j["visitorEvents"][0]["order"] = 40;
    j["homeEvents"][0].erase("order");  // JSON written before the order: not known
    const std::string in = dir.file("in.json");
    writeText(in, j.dump());
    const std::string out = dir.file("out.gam");
    const ProcessResult written = runProcess(shellQuote(HOOPSY_TOOL) + " game write " +
                                             shellQuote(out) + " < " + shellQuote(in));
    ASSERT_EQ(written.exitCode, 0) << written.output;
    Game read;
    std::string error;
    ASSERT_TRUE(read.load(out, &error)) << error;
    EXPECT_EQ(read.visitorEvents[0].order, 40);
    EXPECT_EQ(read.homeEvents[0].order, 0);
    EXPECT_EQ(read.homeEvents[1].order, 2);
}

}  // namespace
