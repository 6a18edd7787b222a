#include "core/scoring/event_edit_fields.h"

#include <gtest/gtest.h>

#include "core/scoring/rules_engine.h"
#include "support/live_game.h"

namespace {

using namespace event_edit_fields;

GameEvent eventOf(const Player& p, std::int16_t type, std::int16_t kind, std::int16_t period) {
    GameEvent e;
    e.player = p;
    e.type = type;
    setEventKind(e, kind);
    e.period = period;
    return e;
}

Player named(const char* name, int number) {
    Player p;
    p.name = name;
    p.number = static_cast<std::int16_t>(number);
    return p;
}

struct LineCase {
    GameEvent event;
    bool halves;
    const char* line;
};

TEST(EventEditLines, EachTypeInItsForm) {
    GameEvent timeOut;
    timeOut.type = event_type::kTimeOut;
    timeOut.period = 3;
    const Player ames = named("Ames", 5);
    const Player zero = named("Zeno", -1);
    const LineCase cases[] = {
        {timeOut, false, "4th - Time Out"},
        {timeOut, true, "2nd - Time Out"},
        {eventOf(ames, event_type::kJumpBall, 0, 0), false, "1st  5 - Ames, Jump Ball"},
        {eventOf(ames, event_type::kSteal, 0, 1), false, "2nd  5 - Ames, Steal"},
        {eventOf(ames, event_type::kBlockedShot, 0, 4), false, "OT1  5 - Ames, Blocked Shot"},
        {eventOf(zero, event_type::kAssist, 0, 12), true, "OT9 00 - Zeno, Assist"},
        {eventOf(ames, event_type::kShot, 1, 2), false, "3rd  5 - Ames, Shot, Two Point Made"},
        {eventOf(zero, event_type::kFoul, 3, 13), false, "OT 00 - Zeno, Foul, Loose Ball Foul"},
        {eventOf(named("Ty", 42), event_type::kTurnover, 8, -1), false,
         "OT 42 - Ty, Turnover, Lost Ball"},
        {eventOf(ames, event_type::kRebound, -1, 0), false, "1st  5 - Ames, Rebound, NULL"},
        {eventOf(ames, event_type::kNoEvent, 0, 0), false, "1st  5 - Ames, No Event, "},
        {eventOf(ames, 15, 0, 0), false, "1st  5 - Ames, NULL, "},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(eventLine(c.event, c.halves), c.line);
    }
    EXPECT_EQ(eventLines({timeOut, cases[2].event}, false),
              (std::vector<std::string>{"4th - Time Out", "1st  5 - Ames, Jump Ball"}));
}

TEST(EventEditLists, TypesSubTypesPeriodsAndPlayers) {
    std::vector<std::string> types = typeEntries();
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types.front(), "No Event");
    EXPECT_EQ(types[event_type::kGoalTend], "Goal Tend");
    EXPECT_EQ(types.back(), "Time Out");

    const std::pair<std::int16_t, std::size_t> sizes[] = {
        {event_type::kShot, 7},    {event_type::kFoul, 4},        {event_type::kTechnicalFoul, 4},
        {event_type::kRebound, 3}, {event_type::kGoalTend, 3},    {event_type::kTurnover, 12},
        {event_type::kAssist, 0},  {event_type::kTimeOut, 0},     {event_type::kNoEvent, 0},
        {event_type::kSteal, 0},   {event_type::kBlockedShot, 0}, {event_type::kJumpBall, 0},
    };
    for (const auto& [type, size] : sizes) {
        EXPECT_EQ(subTypeEntries(type).size(), size) << type;
    }
    EXPECT_EQ(subTypeEntries(event_type::kFoul)[3], "Loose Ball Foul");
    EXPECT_EQ(subTypeEntries(event_type::kTechnicalFoul)[3], "Other Technical");
    EXPECT_EQ(subTypeEntries(event_type::kTurnover)[11], "Other Turnover");

    EXPECT_EQ(periodEntries(true),
              (std::vector<std::string>{"1st", "1st", "2nd", "2nd", "OT1", "OT2", "OT3", "OT4",
                                        "OT5", "OT6", "OT7", "OT8", "OT9", "OT"}));
    EXPECT_EQ(periodEntries(false)[1], "2nd");
    EXPECT_EQ(periodEntries(false)[3], "4th");

    Roster roster;
    roster.append(named("Ames", 12));
    roster.append(named("Zeno", -1));
    roster.append(named("Ty", 0));
    EXPECT_EQ(playerEntries(roster),
              (std::vector<std::string>{"12 - Ames", "00 - Zeno", "0 - Ty"}));
}

class EventEditing : public ::testing::Test {
protected:
    void SetUp() override {
        game.addEvent(Side::Home,
                      eventOf(player(3), event_type::kShot, shot_result::kTwoPointMade, 0));
        game.homeEvents.back().shotX = 30;
        game.homeEvents.back().shotY = 44;
        game.addEvent(Side::Home, eventOf(player(2), event_type::kFoul, foul_kind::kDefensive, 1));
        game.recomputeScores();
    }
    const Player& player(int index) const {
        return game.homeTeam.roster.players[static_cast<std::size_t>(index)];
    }
    Selection shown(int index, Selection previous = {}) const {
        return selectionFor(game.homeEvents[static_cast<std::size_t>(index)], game.homeTeam.roster,
                            previous);
    }
    void update(int index, const Selection& s) {
        applySelection(game.homeEvents[static_cast<std::size_t>(index)], game.homeTeam.roster, s);
    }

    Game game = liveGame();
    LeagueRules rules;
};

TEST_F(EventEditing, ShowingAnEventSelectsItsPlayerTypeKindAndPeriod) {
    EXPECT_EQ(shown(0), (Selection{3, event_type::kShot, shot_result::kTwoPointMade, 0}));
    EXPECT_EQ(shown(1), (Selection{2, event_type::kFoul, foul_kind::kDefensive, 1}));

    GameEvent& e = game.homeEvents[1];
    e.player.name = "Nobody";  // no roster player of that name: the list keeps its choice
    EXPECT_EQ(shown(1, Selection{5, 1, 1, 1}).player, 5);
    e.type = event_type::kTimeOut;  // a time out leaves the player list alone
    e.player.name = "";
    EXPECT_EQ(shown(1, Selection{6, 1, 1, 1}), (Selection{6, event_type::kTimeOut, kNone, 1}));
    e.type = 15;  // codes the lists do not have select nothing
    e.period = 14;
    EXPECT_EQ(shown(1, Selection{6, 1, 1, 1}), (Selection{6, kNone, kNone, kNone}));
}

TEST_F(EventEditing, TwoMadeBecomesThreeMadeKeepingTheSpotAndScoresOneMore) {
    ASSERT_EQ(game.homeScore, 2);
    Selection s = shown(0);
    s.kind = shot_result::kThreePointMade;
    update(0, s);
    const GameEvent& e = game.homeEvents[0];
    EXPECT_TRUE(asksShotPoint(e));
    EXPECT_EQ(e.shotResult, shot_result::kThreePointMade);
    EXPECT_EQ(e.shotX, 30);
    EXPECT_EQ(e.shotY, 44);
    rules_engine::eventsChanged(game);
    EXPECT_EQ(game.homeScore, 3);
}

TEST_F(EventEditing, LooseBallFoulStillCountsAsPersonalAndTeamFoul) {
    game.currentPeriod = 1;
    ASSERT_EQ(rules_engine::teamFouls(game, rules, Side::Home), 1);
    Selection s = shown(1);
    s.kind = foul_kind::kLooseBall;
    update(1, s);
    EXPECT_EQ(game.homeEvents[1].foulKind, foul_kind::kLooseBall);
    EXPECT_EQ(rules_engine::personalFouls(game, Side::Home, player(2).name), 1);
    EXPECT_EQ(rules_engine::teamFouls(game, rules, Side::Home), 1);
}

TEST_F(EventEditing, TimeOutClearsThePlayerAndShowsTheShortLine) {
    Selection s = shown(0);
    s.type = event_type::kTimeOut;
    s.kind = kNone;
    update(0, s);
    const GameEvent& e = game.homeEvents[0];
    EXPECT_EQ(e.player.name, "");
    EXPECT_EQ(e.player.number, 0);
    EXPECT_EQ(e.player.position, 0);
    EXPECT_EQ(e.player.floorSlot, 0);
    EXPECT_EQ(e.shotResult, 0);  // a time out has no kind
    EXPECT_EQ(eventLine(e, false), "1st - Time Out");
    rules_engine::eventsChanged(game);
    EXPECT_EQ(game.homeScore, 0);
}

TEST_F(EventEditing, UpdateTakesTheSelectedPlayerTypeKindAndPeriod) {
    update(1, Selection{6, event_type::kTurnover, turnover_kind::kPalming, 4});
    const GameEvent& e = game.homeEvents[1];
    EXPECT_EQ(e.player, player(6));  // the whole record, as the roster holds it now
    EXPECT_EQ(e.type, event_type::kTurnover);
    EXPECT_EQ(e.turnoverKind, turnover_kind::kPalming);
    EXPECT_EQ(e.foulKind, 0);
    EXPECT_EQ(e.period, 4);
    EXPECT_FALSE(asksShotPoint(e));

    // A sub type not picked is stored as -1; no player, type or period picked keeps the event's.
    update(1, Selection{kNone, kNone, kNone, kNone});
    EXPECT_EQ(e.player, player(6));
    EXPECT_EQ(e.type, event_type::kTurnover);
    EXPECT_EQ(e.turnoverKind, -1);
    EXPECT_EQ(e.period, 4);
    EXPECT_EQ(eventLine(e, false), "OT1  7 - H7, Turnover, NULL");
}

TEST(EventEditShotPoint, OnlyFieldGoalsAskForAPoint) {
    for (std::int16_t result = -1; result <= 7; ++result) {
        GameEvent e = eventOf(named("A", 1), event_type::kShot, result, 0);
        const bool fieldGoal = result == 1 || result == 2 || result == 4 || result == 5;
        EXPECT_EQ(asksShotPoint(e), fieldGoal) << result;
        EXPECT_EQ(isThreePointShot(e), result == 2 || result == 5) << result;
    }
    EXPECT_FALSE(asksShotPoint(eventOf(named("A", 1), event_type::kRebound, 1, 0)));
    GameEvent notAShot = eventOf(named("A", 1), event_type::kRebound, 1, 0);
    notAShot.shotResult = shot_result::kThreePointMade;  // left over from an earlier type
    EXPECT_FALSE(isThreePointShot(notAShot));
}

TEST_F(EventEditing, DeletingRemovesTheEventAndLowersTheScore) {
    EXPECT_FALSE(deleteEvent(game, Side::Home, 2));
    EXPECT_FALSE(deleteEvent(game, Side::Home, -1));
    EXPECT_EQ(game.homeEvents.size(), 2u);
    ASSERT_TRUE(deleteEvent(game, Side::Home, 0));
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ(game.homeEvents[0].type, event_type::kFoul);
    EXPECT_EQ(game.homeScore, 0);

    game.addEvent(Side::Visitor, eventOf(game.visitorTeam.roster.players[0], event_type::kShot,
                                         shot_result::kFreeThrowMade, 0));
    game.recomputeScores();
    ASSERT_EQ(game.visitorScore, 1);
    ASSERT_TRUE(deleteEvent(game, Side::Visitor, 0));  // the side's only event
    EXPECT_TRUE(game.visitorEvents.empty());
    EXPECT_EQ(game.visitorScore, 0);
    EXPECT_EQ(game.homeEvents.size(), 1u);
}

}  // namespace
