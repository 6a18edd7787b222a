#include "core/records/clock_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace {

TEST(ClockSettings, DefaultsAreEightSixteenAndFourMinutes) {
    const ClockSettings settings;
    EXPECT_EQ(settings.periodMinutes(false), 8);
    EXPECT_EQ(settings.periodMinutes(true), 16);
    EXPECT_EQ(settings.overtimeMinutes, 4);
}

TEST(ClockSettings, TheFileGoesAndComesBackThroughItsFolder) {
    TempDir dir;
    ClockSettings written;
    written.quarterMinutes = 12;
    written.halfMinutes = 20;
    written.overtimeMinutes = 5;
    std::string error;
    ASSERT_TRUE(writeClockSettings(dir.path(), written, error)) << error;
    ClockSettings read;
    readClockSettings(dir.path(), read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(formatClockSettings(written),
              "Quarter Minutes : 12\r\nHalf Minutes    : 20\r\nOvertime Minutes: 5\r\n");
}

TEST(ClockSettings, AMissingFileKeepsTheDefaults) {
    TempDir dir;
    ClockSettings settings;
    settings.quarterMinutes = 11;
    readClockSettings(dir.path(), settings);
    EXPECT_EQ(settings.quarterMinutes, 11);
}

TEST(ClockSettings, OnlyValidWholeMinutesOfKnownLinesAreTaken) {
    const struct {
        const char* text;
        int quarter;
        int half;
        int overtime;
    } cases[] = {
        {"Quarter Minutes : 10\nHalf Minutes: 18\nOvertime Minutes:3", 10, 18, 3},
        {"Quarter Minutes : 0\r\nHalf Minutes : 61\r\nOvertime Minutes: -4\r\n", 8, 16, 4},
        {"Quarter Minutes : 7.5\nHalf Minutes : 1e3\nOvertime Minutes : 99999999999", 8, 16, 4},
        {"Quarter Minutes 9\n: 12\nSomething : 5\n\n", 8, 16, 4},
        {"Quarter Minutes : 1\nQuarter Minutes : 60", 60, 16, 4},
        {"", 8, 16, 4},
    };
    for (const auto& c : cases) {
        ClockSettings settings;
        parseClockSettings(c.text, settings);
        EXPECT_EQ(settings.quarterMinutes, c.quarter) << c.text;
        EXPECT_EQ(settings.halfMinutes, c.half) << c.text;
        EXPECT_EQ(settings.overtimeMinutes, c.overtime) << c.text;
    }
}

}  // namespace
