#include "core/scoring/game_clock.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEightMinutes = 8 * game_clock::kTenthsPerMinute;

TEST(GameClock, IsOffUntilFirstStartedAndThenCountsDownByTheTimeItIsGiven) {
    GameClock clock(kEightMinutes);
    EXPECT_FALSE(clock.known());
    EXPECT_EQ(game_clock::stampOf(clock, 0), 0);
    clock.start(1000);
    EXPECT_TRUE(clock.known());
    EXPECT_EQ(clock.remainingTenths(1000 + 18'000), kEightMinutes - 180);
    clock.stop(1000 + 18'050);
    EXPECT_FALSE(clock.running());
    // Stopped, it holds; the half tenth before the stop is not counted.
    EXPECT_EQ(clock.remainingTenths(99'999'999), kEightMinutes - 180);
    EXPECT_TRUE(clock.known());
}

TEST(GameClock, SetAndAdjustStayWithinThePeriodAndKeepARunningClockRunning) {
    GameClock clock(kEightMinutes);
    clock.start(0);
    clock.adjust(+10, 5'000);  // five seconds gone, then one given back
    EXPECT_EQ(clock.remainingTenths(5'000), kEightMinutes - 50 + 10);
    EXPECT_TRUE(clock.running());
    clock.set(kEightMinutes + 500, 6'000);
    EXPECT_EQ(clock.remainingTenths(6'000), kEightMinutes);
    clock.set(-4, 6'000);
    EXPECT_EQ(clock.remainingTenths(6'000), 0);
}

TEST(GameClock, StopsAtZeroOnceAndANewPeriodIsFullAndStopped) {
    GameClock clock(30);
    clock.start(0);
    EXPECT_FALSE(clock.expire(2'900));
    EXPECT_TRUE(clock.expire(3'000));
    EXPECT_FALSE(clock.expire(3'100));
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.remainingTenths(10'000), 0);
    clock.start(10'000);  // nothing left to run
    EXPECT_FALSE(clock.running());
    clock.newPeriod(4 * game_clock::kTenthsPerMinute, 10'000);
    EXPECT_EQ(clock.remainingTenths(20'000), 4 * game_clock::kTenthsPerMinute);
    EXPECT_FALSE(clock.running());
    EXPECT_TRUE(clock.known());
}

TEST(GameClock, ARestoredStateRunsOnFromWhereItWasSaved) {
    GameClock clock(kEightMinutes);
    clock.start(0);
    const GameClock::State saved = clock.state(60'000);
    GameClock restarted;
    restarted.restore(saved, 500'000);
    EXPECT_TRUE(restarted.running());
    EXPECT_EQ(restarted.remainingTenths(510'000), kEightMinutes - 600 - 100);
    // A damaged state is brought within its bounds.
    restarted.restore({true, true, 99'999, 50}, 0);
    EXPECT_EQ(restarted.remainingTenths(0), 50);
}

TEST(GameClockFormat, MinutesAndSecondsAboveAMinuteTenthsBelow) {
    const struct {
        int tenths;
        const char* shown;
    } cases[] = {{4620, "7:42"}, {4800, "8:00"}, {600, "1:00"}, {599, "59.9"},   {423, "42.3"},
                 {5, "0.5"},     {0, "0.0"},     {-7, "0.0"},   {36000, "60:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(game_clock::format(c.tenths), c.shown) << c.tenths;
    }
}

TEST(GameClockParse, TakesWhatTheClockShowsAndRefusesTheRest) {
    const struct {
        const char* text;
        int tenths;  // -1: refused
    } cases[] = {{"7:42", 4620}, {" 10:00 ", 6000}, {"0:05", 50}, {"42.3", 423}, {"42", 420},
                 {"5", 50},      {"7:60", -1},      {"7:5", -1},  {":30", -1},   {"1:2:3", -1},
                 {"42.", -1},    {"4.25", -1},      {"", -1},     {"abc", -1},   {"-5", -1},
                 {"120", -1},    {"100:00", -1}};
    for (const auto& c : cases) {
        int tenths = -1;
        const bool taken = game_clock::parse(c.text, tenths);
        EXPECT_EQ(taken, c.tenths >= 0) << c.text;
        if (taken) {
            EXPECT_EQ(tenths, c.tenths) << c.text;
        }
    }
}

TEST(GameClockStamp, KeepsTenthsPlusOneSoThatZeroStaysUnknown) {
    GameClock clock(60 * game_clock::kTenthsPerMinute);
    clock.start(0);
    EXPECT_EQ(game_clock::tenthsOfStamp(game_clock::stampOf(clock, 0)), 36000);
    clock.set(0, 0);
    EXPECT_EQ(game_clock::stampOf(clock, 0), 1);
    EXPECT_EQ(game_clock::tenthsOfStamp(1), 0);
    EXPECT_EQ(game_clock::tenthsOfStamp(0), -1);
}

TEST(GameClockLength, RegulationByTheSchemeAndEveryOvertimeAlike) {
    ClockSettings settings;
    settings.quarterMinutes = 10;
    settings.halfMinutes = 20;
    settings.overtimeMinutes = 5;
    EXPECT_EQ(game_clock::periodLengthTenths(settings, false, 3), 6000);
    EXPECT_EQ(game_clock::periodLengthTenths(settings, true, 2), 12000);
    EXPECT_EQ(game_clock::periodLengthTenths(settings, false, 4), 3000);
    EXPECT_EQ(game_clock::periodLengthTenths(settings, true, 9), 3000);
}

}  // namespace
