#include <gtest/gtest.h>

#include <tuple>

#include "core/records/event_codes.h"
#include "core/records/game_event.h"
#include "core/records/period.h"
#include "core/records/player.h"

TEST(EventCodes, TypeNamesCoverEveryCodeAndUnknown) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "No Event"},       {1, "Shot"},     {2, "Assist"},        {3, "Foul"},
        {4, "Technical Foul"}, {5, "Steal"},    {6, "Rebound"},       {7, "Jump Ball"},
        {8, "Goal Tend"},      {9, "Turnover"}, {10, "Blocked Shot"}, {11, "Time Out"},
        {12, "NULL"},          {-1, "NULL"}};
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(eventTypeName(code), text) << code;
    }
}

TEST(EventCodes, KindNameFollowsTheEventsType) {
    struct Case {
        std::int16_t type;
        std::int16_t kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {event_type::kShot, 0, "No Shot"},
        {event_type::kShot, 6, "Free Throw Missed"},
        {event_type::kShot, 7, "NULL"},
        {event_type::kFoul, 3, "Loose Ball Foul"},
        {event_type::kFoul, 4, "NULL"},
        {event_type::kTechnicalFoul, 1, "Technical On Bench"},
        {event_type::kRebound, 2, "Defensive Rebound"},
        {event_type::kGoalTend, 1, "Offensive Goal Tend"},
        {event_type::kTurnover, 8, "Lost Ball"},
        {event_type::kTurnover, 11, "Other Turnover"},
        {event_type::kTurnover, 12, "NULL"},
        {event_type::kSteal, 0, ""},
        {event_type::kTimeOut, 0, ""},
    };
    for (const Case& c : cases) {
        GameEvent e;
        e.type = c.type;
        setEventKind(e, c.kind);
        EXPECT_EQ(kindName(e), c.text) << c.type << "/" << c.kind;
    }
}

TEST(EventCodes, SetEventKindKeepsOnlyTheTypesField) {
    GameEvent steal;
    steal.type = event_type::kSteal;
    setEventKind(steal, 5);
    EXPECT_EQ(std::tie(steal.shotResult, steal.foulKind, steal.technicalKind, steal.reboundKind,
                       steal.goalTendKind, steal.turnoverKind),
              std::make_tuple(0, 0, 0, 0, 0, 0));

    GameEvent turnover;
    turnover.type = event_type::kTurnover;
    turnover.foulKind = foul_kind::kDefensive;
    setEventKind(turnover, turnover_kind::kLostBall);
    EXPECT_EQ(turnover.turnoverKind, turnover_kind::kLostBall);
    EXPECT_EQ(turnover.foulKind, 0);
    EXPECT_EQ(eventKind(turnover), turnover_kind::kLostBall);
}

TEST(Periods, NamesForQuartersHalvesAndOvertime) {
    struct Case {
        int index;
        std::string quarters;
        std::string halves;
    };
    const std::vector<Case> cases = {{0, "1st", "1st"},  {1, "2nd", "1st"}, {2, "3rd", "2nd"},
                                     {3, "4th", "2nd"},  {4, "OT1", "OT1"}, {5, "OT2", "OT2"},
                                     {12, "OT9", "OT9"}, {13, "OT", "OT"},  {40, "OT", "OT"},
                                     {-1, "OT", "OT"}};
    for (const Case& c : cases) {
        EXPECT_EQ(periodName(c.index, false), c.quarters) << c.index;
        EXPECT_EQ(periodName(c.index, true), c.halves) << c.index;
    }
}

TEST(Periods, PeriodBlockIsTitledByQuartersOrHalves) {
    struct Case {
        int period;
        bool halves;
        const char* title;
    };
    const Case cases[] = {
        {0, false, "1st Quarter"}, {2, false, "3rd Quarter"}, {3, false, "4th Quarter"},
        {4, false, "Overtime"},    {9, false, "Overtime"},    {0, true, "1st Half"},
        {2, true, "2nd Half"},     {4, true, "Overtime"},     {6, true, "Overtime"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(periodTitle(c.period, c.halves), c.title) << c.period;
    }
}

TEST(Periods, OrdinalSuffixes) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"}, {13, "th"},
        {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {31, "st"}, {32, "nd"}, {101, "st"}};
    for (const auto& [n, suffix] : cases) {
        EXPECT_EQ(ordinalSuffix(n), suffix) << n;
    }
}

TEST(Positions, NamesLettersAndSlotRule) {
    const std::vector<std::tuple<int, std::string, std::string>> names = {
        {0, "Bench", "B"},   {1, "Guard", "G"},    {2, "Center", "C"},
        {3, "Forward", "F"}, {7, "Bench", "NULL"}, {-1, "Bench", "NULL"}};
    for (const auto& [code, name, letter] : names) {
        EXPECT_EQ(positionName(code), name) << code;
        EXPECT_EQ(positionLetter(code), letter) << code;
    }
    const std::vector<std::tuple<int, std::int16_t, std::int16_t>> slots = {
        {1, 3, 1}, {2, 0, 1}, {3, 1, 2}, {4, 1, 3}, {5, 2, 3}, {0, 2, 2}, {6, 1, 1}, {-1, 3, 3}};
    for (const auto& [slot, current, expected] : slots) {
        EXPECT_EQ(slotPosition(slot, current), expected) << slot;
    }
}

TEST(Players, DefaultsIdentityAndNumberText) {
    Player p;
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.number, -1);
    EXPECT_EQ(p.position, 0);
    EXPECT_EQ(p.floorSlot, 0);
    for (auto flag : p.playedInPeriod) {
        EXPECT_EQ(flag, 0);
    }
    Player a{.name = "Ray", .number = 0};
    Player b{.name = "Ray", .number = -1};
    Player c{.name = "Ray", .number = 0, .position = 2, .floorSlot = 3};
    EXPECT_FALSE(a.sameAs(b));  // "0" and "00" are different numbers
    EXPECT_TRUE(a.sameAs(c));
    EXPECT_FALSE(a.sameAs(Player{.name = "ray", .number = 0}));
    EXPECT_EQ(numberText(-1), "00");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(numberText(42), "42");
    EXPECT_EQ(paddedNumberText(-1), "00");
    EXPECT_EQ(paddedNumberText(0), " 0");
    EXPECT_EQ(paddedNumberText(7), " 7");
    EXPECT_EQ(paddedNumberText(42), "42");
    EXPECT_EQ(paddedNumberText(123), "123");
}
