#include "core/records/clock_settings.h"

#include <array>
#include <filesystem>

#include "core/records/labelled_lines.h"

namespace {

// Three short lines; anything much larger is no clock settings file.
constexpr std::size_t kMaxFileSize = 4 * 1024;

constexpr std::array<labelled_lines::Figure, 3> kFigures{{
    {"Quarter Minutes ", ClockSettings::kMinMinutes, ClockSettings::kMaxMinutes},
    {"Half Minutes    ", ClockSettings::kMinMinutes, ClockSettings::kMaxMinutes},
    {"Overtime Minutes", ClockSettings::kMinMinutes, ClockSettings::kMaxMinutes},
}};
// The settings' field of each figure, in the same order.
constexpr std::array<int ClockSettings::*, 3> kFields{
    &ClockSettings::quarterMinutes, &ClockSettings::halfMinutes, &ClockSettings::overtimeMinutes};

std::string pathIn(const std::string& dir) {
    return (std::filesystem::path(dir) / kClockSettingsFileName).string();
}

}  // namespace

void ClockSettings::setPeriodMinutes(bool halves, int minutes) {
    (halves ? halfMinutes : quarterMinutes) = minutes;
}

bool isValidClockMinutes(int minutes) {
    return minutes >= ClockSettings::kMinMinutes && minutes <= ClockSettings::kMaxMinutes;
}

std::string formatClockSettings(const ClockSettings& settings) {
    return labelled_lines::format(kFigures, ": ",
                                  [&settings](std::size_t i) { return settings.*kFields[i]; });
}

void parseClockSettings(std::string_view text, ClockSettings& settings) {
    labelled_lines::parse(text, kFigures, [&settings](std::size_t i, int minutes) {
        settings.*kFields[i] = minutes;
    });
}

void readClockSettings(const std::string& dir, ClockSettings& settings) {
    if (std::string text;
        labelled_lines::read(pathIn(dir), kMaxFileSize, "clock settings file", text)) {
        parseClockSettings(text, settings);
    }
}

bool writeClockSettings(const std::string& dir, const ClockSettings& settings, std::string& error) {
    return labelled_lines::write(pathIn(dir), formatClockSettings(settings), error);
}
