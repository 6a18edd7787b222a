#include "teams/game_setup_fields.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace game_setup {
namespace {

// A leading decimal integer, as C's scanf "%d" reads it: optional blanks and sign, then
// digits; the rest of the text is left for the next part.
std::optional<long> scanInt(std::string_view& text) {
    std::string part(text);
    const char* begin = part.c_str();
    char* end = nullptr;
    long value = std::strtol(begin, &end, 10);
    if (end == begin) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - begin));
    return value;
}

// The integers of "a<sep>b<sep>c", stopping at the first part that does not parse.
std::vector<long> scanSeparated(std::string_view text, char separator, std::size_t parts) {
    std::vector<long> values;
    while (values.size() < parts) {
        if (!values.empty()) {
            if (text.empty() || text.front() != separator) {
                break;
            }
            text.remove_prefix(1);
        }
        std::optional<long> value = scanInt(text);
        if (!value) {
            break;
        }
        values.push_back(*value);
    }
    return values;
}

// Pads 0 to 9 and nothing else: 7 gives "07", 12 stays "12", and a negative value keeps its sign
// without a zero.
std::string twoDigits(int value) {
    // Appended rather than prefixed to a temporary, which GCC 12 at -O3 flags (-Wrestrict).
    std::string text = value >= 0 && value <= 9 ? "0" : "";
    text += std::to_string(value);
    return text;
}

}  // namespace

GameHeader newGameHeader(const CivilDate& today) {
    GameHeader header;
    header.year = static_cast<std::int16_t>(today.year - kYearBase);
    header.month = static_cast<std::uint8_t>(today.month);
    header.day = static_cast<std::uint8_t>(today.day);
    header.season = header.year;
    header.hour = 0;
    header.minute = 0;
    return header;
}

std::string dateText(const GameHeader& header) {
    return std::to_string(header.month) + "/" + std::to_string(header.day) + "/" +
           std::to_string(header.year);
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

// The wrap tests for 99 itself, so 99 gives 0 while a stored season of 126 steps to 127.
int seasonUp(int season) {
    return season == kLastSeason ? 0 : season + 1;
}

int seasonDown(int season) {
    return season == 0 ? kLastSeason : season - 1;
}

void readSeason(std::string_view text, GameHeader& header) {
    // With one part requested the separator is never looked at, and anything after the number is
    // ignored.
    std::vector<long> values = scanSeparated(text, ' ', 1);
    if (!values.empty()) {
        header.season = static_cast<std::int16_t>(values[0]);
    }
}

// Parts fill from the left and stop at the first that fails: "3/14" sets month and day and keeps
// the year, while "3/x/2026" sets the month alone.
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

// "9" sets the hour and keeps the minute; "7:05" gives 7 and 5, since the digits are read as
// decimal despite the leading zero.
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
    // Empty text also ends here and comes back empty.
    if (first == std::string_view::npos) {
        return std::string(typed);
    }
    // A non-blank character is known to exist by now, so this search cannot fail. For " Ann "
    // first is 1 and last is 3, which makes the length 3.
    const std::size_t last = typed.find_last_not_of(kBlanks);
    return std::string(typed.substr(first, last - first + 1));
}

std::string teamBoxText(const Team& team) {
    return "Name: " + team.teamName + "\nCoach: " + team.coach + "\nAssistant: " + team.assistant +
           "\n";
}

}  // namespace game_setup
