// The feed's JSON of a scripted game: every field, the resume by order, the stream messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "desktop/live/live_test_game.h"

using json = nlohmann::json;

namespace {

class LiveFeedTest : public ::testing::Test {
protected:
    LiveTestGame g;

    void SetUp() override {
        g.shot(Side::Home, 1, shot_result::kTwoPointMade, 50, 20);
        g.shot(Side::Visitor, 2, shot_result::kThreePointMissed, 10, 180);
        g.record(Side::Visitor, 3, event_type::kFoul, foul_kind::kDefensive);
        g.shot(Side::Home, 1, shot_result::kFreeThrowMade);
        g.record(Side::Home, 2, event_type::kTimeOut);
    }
    json game() const { return json::parse(g.snapshot->game); }
};

TEST_F(LiveFeedTest, GameCarriesEveryFieldOfTheMoment) {
    const json j = game();
    EXPECT_EQ(j["formatVersion"], 1);
    EXPECT_EQ(j["version"], 5);
    EXPECT_EQ(j["live"], true);
    EXPECT_EQ(j["header"]["home"], "Harbor Hawks");
    EXPECT_EQ(j["header"]["visitor"], "Valley Vipers");
    EXPECT_EQ(j["header"]["date"], "3/14/97");
    EXPECT_EQ(j["score"], json({{"home", 3}, {"visitor", 0}}));
    EXPECT_EQ(j["period"]["label"], "Q1");
    EXPECT_EQ(j["period"]["name"], "1st");
    EXPECT_EQ(j["clock"], json({{"known", false}}));
    EXPECT_EQ(j["court"]["width"], 118);
    const json& home = j["teams"]["home"];
    EXPECT_EQ(home["score"], 3);
    EXPECT_EQ(home["timeOutsUsed"], 1);
    EXPECT_EQ(home["timeOutsLeft"], g.rules.timeOutsPerPeriod - 1);
    EXPECT_EQ(home["bonus"], false);
    EXPECT_EQ(j["teams"]["visitor"]["teamFouls"], 1);
    ASSERT_EQ(home["players"].size(), 7u);
    const json& first = home["players"][0];
    EXPECT_EQ(first["number"], "1");
    EXPECT_EQ(first["name"], "H1");
    EXPECT_EQ(first["onFloor"], true);
    EXPECT_EQ(first["points"], 3);
    EXPECT_EQ(first["fgMade"], 1);
    EXPECT_EQ(first["fgAttempted"], 1);
    EXPECT_EQ(first["ftMade"], 1);
    EXPECT_EQ(home["totals"]["points"], 3);
    const json& visitor = j["teams"]["visitor"];
    EXPECT_EQ(visitor["players"][2]["fouls"], 1);
    EXPECT_EQ(visitor["totals"]["fouls"], 1);
    EXPECT_EQ(visitor["totals"]["threeAttempted"], 1);
    ASSERT_EQ(visitor["shots"].size(), 1u);
    EXPECT_EQ(visitor["shots"][0],
              json({{"x", 10}, {"y", 180}, {"made", false}, {"three", true}, {"period", 0}}));
    EXPECT_EQ(home["shots"].size(), 1u) << "free throws are no spots on the chart";
}

TEST_F(LiveFeedTest, EntriesGiveThePlayByPlayWithTheRunningScore) {
    const json entries = game()["entries"];
    ASSERT_EQ(entries.size(), 5u);
    const json& first = entries[0];
    for (const char* key : {"order", "period", "team", "player", "number", "type", "kind", "text",
                            "homeScore", "visitorScore", "estimated"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    EXPECT_EQ(first["team"], "home");
    EXPECT_EQ(first["player"], "H1");
    EXPECT_EQ(first["text"], "Two Point Made");
    EXPECT_EQ(first["homeScore"], 2);
    EXPECT_EQ(entries[4]["type"], "Time Out");
    EXPECT_EQ(entries[4]["player"], "") << "a time out is the team's";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]["order"], i + 1);
    }
}

TEST_F(LiveFeedTest, EventsAfterAnOrderResumeAFeed) {
    const struct {
        int after;
        std::size_t count;
    } cases[] = {{0, 5}, {3, 2}, {5, 0}, {99, 0}};
    for (const auto& c : cases) {
        const json j = json::parse(g.snapshot->eventsAfter(c.after));
        EXPECT_EQ(j["after"], c.after);
        ASSERT_EQ(j["entries"].size(), c.count) << c.after;
        if (c.count > 0) {
            EXPECT_EQ(j["entries"][0]["order"], c.after + 1);
        }
    }
}

TEST_F(LiveFeedTest, AMessageCarriesOnlyTheNewEntriesUnlessEarlierOnesChanged) {
    json m = json::parse(g.snapshot->message);
    EXPECT_EQ(m["reset"], false);
    ASSERT_EQ(m["entries"].size(), 1u);
    EXPECT_EQ(m["entries"][0]["order"], 5);
    EXPECT_FALSE(m["game"].contains("entries"));
    EXPECT_EQ(m["game"]["score"]["home"], 3);
    // Taking back the latest event changes the list other than by adding to it.
    g.game.homeEvents.pop_back();
    g.publish();
    m = json::parse(g.snapshot->message);
    EXPECT_EQ(m["reset"], true);
    EXPECT_EQ(m["entries"].size(), 4u);
    EXPECT_EQ(json::parse(g.snapshot->fullMessage)["entries"].size(), 4u);
}

TEST(LiveFeed, TheClockIsGivenOnceTheScorerKeepsOne) {
    LiveTestGame g;
    g.publish();
    EXPECT_EQ(json::parse(g.snapshot->game)["clock"], json({{"known", false}}));
    g.game.lineups.clock = {true, true, 4620, 6000};
    g.publish();
    EXPECT_EQ(json::parse(g.snapshot->game)["clock"], json({{"known", true},
                                                            {"running", true},
                                                            {"remainingTenths", 4620},
                                                            {"lengthTenths", 6000},
                                                            {"text", "7:42"}}));
}

TEST(LiveFeed, NamesThatAreNoTextStillGiveAFeed) {
    LiveTestGame g;
    g.game.homeTeam.teamName = "Quote \" </script><b>x</b> \xff\xfe";
    g.publish();
    const json j = json::parse(g.snapshot->game);
    EXPECT_EQ(j["teams"]["home"]["name"], "Quote \" </script><b>x</b> \uFFFD\uFFFD")
        << "the page puts it in as text; bytes that are no UTF-8 become replacement characters";
}

TEST(LiveFeed, BeforeAnyGameTheFeedSaysSo) {
    const json j = json::parse(LiveSnapshot::none()->game);
    EXPECT_EQ(j["formatVersion"], 1);
    EXPECT_TRUE(j["game"].is_null());
    EXPECT_EQ(j["live"], false);
}

}  // namespace
