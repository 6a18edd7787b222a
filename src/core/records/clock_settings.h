#pragma once

#include <string>
#include <string_view>

// The lengths of the game clock's periods, in whole minutes. They live in a file of their own
// beside the settings file, so that the settings file keeps its fourteen lines.
struct ClockSettings {
    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 60;
    static constexpr int kDefaultQuarterMinutes = 8;
    static constexpr int kDefaultHalfMinutes = 16;
    static constexpr int kDefaultOvertimeMinutes = 4;

    int quarterMinutes = kDefaultQuarterMinutes;
    int halfMinutes = kDefaultHalfMinutes;
    int overtimeMinutes = kDefaultOvertimeMinutes;

    // The length of one regulation period of the given scheme.
    int periodMinutes(bool halves) const { return halves ? halfMinutes : quarterMinutes; }
    void setPeriodMinutes(bool halves, int minutes);

    bool operator==(const ClockSettings&) const = default;
};

constexpr const char* kClockSettingsFileName = "hoopsy-clock.ini";

// A length as the file and the dialog accept it: a whole number of minutes from 1 to 60.
bool isValidClockMinutes(int minutes);

// The file's text: one "Label : value" line per length, CR LF.
std::string formatClockSettings(const ClockSettings& settings);
// Takes every line it recognises whose value is valid; anything else keeps its value.
void parseClockSettings(std::string_view text, ClockSettings& settings);

// Reads the file from dir, silently keeping the defaults when it is missing or unreadable.
void readClockSettings(const std::string& dir, ClockSettings& settings);
// Writes the file into dir atomically; false with a reason when it cannot.
bool writeClockSettings(const std::string& dir, const ClockSettings& settings, std::string& error);
