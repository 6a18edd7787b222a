#include "core/records/clock_settings.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <vector>

#include "core/records/file_io.h"

namespace {

// Three short lines; anything much larger is no clock settings file.
constexpr std::size_t kMaxFileSize = 4 * 1024;

struct Line {
    std::string_view label;
    int ClockSettings::*minutes;
};

constexpr std::array<Line, 3> kLines{{
    {"Quarter Minutes ", &ClockSettings::quarterMinutes},
    {"Half Minutes    ", &ClockSettings::halfMinutes},
    {"Overtime Minutes", &ClockSettings::overtimeMinutes},
}};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void applyLine(std::string_view line, ClockSettings& settings) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view label = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    int minutes = 0;
    const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), minutes);
    if (status != std::errc() || end != value.data() + value.size() ||
        !isValidClockMinutes(minutes)) {
        return;
    }
    for (const Line& known : kLines) {
        if (trimmed(known.label) == label) {
            settings.*known.minutes = minutes;
        }
    }
}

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
    std::string text;
    for (const Line& line : kLines) {
        text += line.label;
        text += ": ";
        text += std::to_string(settings.*line.minutes);
        text += "\r\n";
    }
    return text;
}

void parseClockSettings(std::string_view text, ClockSettings& settings) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        applyLine(text.substr(0, end), settings);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

void readClockSettings(const std::string& dir, ClockSettings& settings) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(pathIn(dir), bytes, error, {kMaxFileSize, "clock settings file"})) {
        return;
    }
    parseClockSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       settings);
}

bool writeClockSettings(const std::string& dir, const ClockSettings& settings, std::string& error) {
    const std::string text = formatClockSettings(settings);
    return file_io::writeFileAtomically(pathIn(dir),
                                        std::vector<std::uint8_t>(text.begin(), text.end()), error);
}
