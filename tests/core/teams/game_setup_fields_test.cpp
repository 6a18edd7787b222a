#include "core/teams/game_setup_fields.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace game_setup;

GameHeader headerWith(int month, int day, int year, int hour, int minute) {
    GameHeader h;
    h.month = static_cast<std::uint8_t>(month);
    h.day = static_cast<std::uint8_t>(day);
    h.year = static_cast<std::int16_t>(year);
    h.hour = static_cast<std::int16_t>(hour);
    h.minute = static_cast<std::int16_t>(minute);
    return h;
}

TEST(GameSetupFields, NewGameShowsTheFourDigitYearAndTheYearsLastTwoDigitsAsSeason) {
    GameHeader h = newGameHeader({2026, 12, 21});
    EXPECT_EQ(dateText(h), "12/21/2026");
    EXPECT_EQ(h.year, 2026);
    EXPECT_EQ(timeText(h), "00:00");
    EXPECT_EQ(seasonText(h.season), "26");
    EXPECT_EQ(h.court, " ");
    EXPECT_EQ(h.referee4, " ");
    EXPECT_TRUE(h.homeTeamName.empty());
    struct Case {
        int year, season;
    };
    for (Case c : {Case{1997, 97}, Case{2000, 0}, Case{2009, 9}, Case{2099, 99}, Case{2100, 0}}) {
        EXPECT_EQ(newGameHeader({c.year, 1, 1}).season, c.season) << c.year;
        EXPECT_LE(steppedSeasonText(newGameHeader({c.year, 1, 1}).season).size(), 2u) << c.year;
    }
}

TEST(GameSetupFields, StoredDatesAndSeasonsAreShownAsStored) {
    GameHeader h = headerWith(12, 21, 126, 0, 0);  // saved by an earlier version
    h.season = 126;
    EXPECT_EQ(dateText(h), "12/21/126");
    EXPECT_EQ(seasonText(h.season), "126");
    readDate("3/4/98", h);  // two digits typed stay two digits
    EXPECT_EQ(h.year, 98);
    EXPECT_EQ(dateText(h), "3/4/98");
}

struct DateCase {
    const char* typed;
    int month, day, year;
};

TEST(GameSetupFields, DateReadsEachPartThatParses) {
    const DateCase cases[] = {
        {"3/15/1998", 3, 15, 1998},  // the year as typed, nothing added or taken off
        {"12/21/126", 12, 21, 126},
        {"4/7", 4, 7, 50},
        {"9", 9, 2, 50},
        {"x/15/1998", 1, 2, 50},
        {"5/x/1998", 5, 2, 50},
        {" 6/ 8/ 99", 6, 8, 99},
        {"", 1, 2, 50},
    };
    for (const DateCase& c : cases) {
        GameHeader h = headerWith(1, 2, 50, 0, 0);
        readDate(c.typed, h);
        EXPECT_EQ(h.month, c.month) << c.typed;
        EXPECT_EQ(h.day, c.day) << c.typed;
        EXPECT_EQ(h.year, c.year) << c.typed;
    }
}

struct TimeCase {
    const char* typed;
    int hour, minute;
    const char* shown;
};

TEST(GameSetupFields, TimeReadsHourAndMinuteAndShowsTwoDigits) {
    const TimeCase cases[] = {
        {"7:5", 7, 5, "07:05"},        {"19:30", 19, 30, "19:30"}, {"0:0", 0, 0, "00:00"},
        {"8", 8, 11, "08:11"},         {"x:30", 10, 11, "10:11"},  {"20:x", 20, 11, "20:11"},
        {"123:45", 123, 45, "123:45"},
    };
    for (const TimeCase& c : cases) {
        GameHeader h = headerWith(1, 1, 97, 10, 11);
        readTime(c.typed, h);
        EXPECT_EQ(h.hour, c.hour) << c.typed;
        EXPECT_EQ(h.minute, c.minute) << c.typed;
        EXPECT_EQ(timeText(h), c.shown) << c.typed;
    }
}

TEST(GameSetupFields, SeasonReadsADecimalOrKeepsItsValue) {
    GameHeader h;
    h.season = 40;
    readSeason("98", h);
    EXPECT_EQ(h.season, 98);
    readSeason("", h);
    EXPECT_EQ(h.season, 98);
    readSeason("ab", h);
    EXPECT_EQ(h.season, 98);
    readSeason(" 7", h);
    EXPECT_EQ(h.season, 7);
}

TEST(GameSetupFields, SeasonArrowsWrapInsideTwoDigits) {
    EXPECT_EQ(seasonUp(99), 0);
    EXPECT_EQ(seasonDown(0), 99);
    EXPECT_EQ(seasonUp(41), 42);
    EXPECT_EQ(seasonDown(41), 40);
    EXPECT_EQ(seasonUp(126), 127);  // a stored season beyond 99 steps on from where it is
    EXPECT_EQ(steppedSeasonText(0), " 0");
    EXPECT_EQ(steppedSeasonText(99), "99");
}

TEST(GameSetupFields, NamesLoseTheBlanksAroundThem) {
    const std::pair<const char*, const char*> cases[] = {
        {" Main Gym", "Main Gym"},  // typed after the new game's blank
        {"Main Gym  ", "Main Gym"},
        {"Kim  Lee", "Kim  Lee"},
        {" ", " "},  // the new game's blank itself stays
        {"", ""},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(game_setup::nameText(typed), stored) << '"' << typed << '"';
    }
}

TEST(GameSetupFields, TeamBoxNamesTeamCoachAndAssistant) {
    Team t;
    t.teamName = "Comets";
    t.coach = "Dale";
    t.assistant = "Renée";
    EXPECT_EQ(teamBoxText(t), "Name: Comets\nCoach: Dale\nAssistant: Renée\n");
}

}  // namespace
