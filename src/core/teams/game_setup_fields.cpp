#include "core/teams/game_setup_fields.h"

#include <cstdio>
#include <vector>

#include "core/teams/text_scan.h"

namespace game_setup {
namespace {

using text_scan::scanSeparated;

std::string twoDigits(int value) {
    // Appended rather than prefixed to a temporary, which GCC 12 at -O3 flags (-Wrestrict).
    std::string text = value >= 0 && value <= 9 ? "0" : "";
    text += std::to_string(value);
    return text;
}

}  // namespace

GameHeader newGameHeader(const CivilDate& today) {
    GameHeader header;
    header.year = static_cast<std::int16_t>(today.year);
    header.month = static_cast<std::uint8_t>(today.month);
    header.day = static_cast<std::uint8_t>(today.day);
    header.season = static_cast<std::int16_t>(today.year % kSeasonsPerCentury);
    header.hour = 0;
    header.minute = 0;
    return header;
}

std::string dateText(const GameHeader& header) {
    return header.dateText();
}

std::string timeText(const GameHeader& header) {
    return twoDigits(header.hour) + ":" + twoDigits(header.minute);
}

std::string seasonText(int season) {
    return std::to_string(season);
}

std::string steppedSeasonText(int season) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d", season);
    return text;
}

int seasonUp(int season) {
    return season == kLastSeason ? 0 : season + 1;
}

int seasonDown(int season) {
    return season == 0 ? kLastSeason : season - 1;
}

void readSeason(std::string_view text, GameHeader& header) {
    std::vector<long> values = scanSeparated(text, ' ', 1);
    if (!values.empty()) {
        header.season = static_cast<std::int16_t>(values[0]);
    }
}

void readDate(std::string_view text, GameHeader& header) {
    std::vector<long> values = scanSeparated(text, '/', 3);
    if (values.size() > 0) {
        header.month = static_cast<std::uint8_t>(values[0]);
    }
    if (values.size() > 1) {
        header.day = static_cast<std::uint8_t>(values[1]);
    }
    if (values.size() > 2) {
        header.year = static_cast<std::int16_t>(values[2]);
    }
}

void readTime(std::string_view text, GameHeader& header) {
    std::vector<long> values = scanSeparated(text, ':', 2);
    if (values.size() > 0) {
        header.hour = static_cast<std::int16_t>(values[0]);
    }
    if (values.size() > 1) {
        header.minute = static_cast<std::int16_t>(values[1]);
    }
}

std::string nameText(std::string_view typed) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = typed.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::string(typed);
    }
    const std::size_t last = typed.find_last_not_of(kBlanks);
    return std::string(typed.substr(first, last - first + 1));
}

std::string teamBoxText(const Team& team) {
    return "Name: " + team.teamName + "\nCoach: " + team.coach + "\nAssistant: " + team.assistant +
           "\n";
}

}  // namespace game_setup
