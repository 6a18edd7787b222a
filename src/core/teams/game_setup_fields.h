#pragma once

#include <string>
#include <string_view>

#include "core/records/game_header.h"
#include "core/records/team.h"

// The game setup dialog's texts and how typed text is read back into the header.
namespace game_setup {

constexpr int kDateChars = 10;
constexpr int kTimeChars = 10;
constexpr int kSeasonChars = 2;
constexpr int kNameChars = 24;  // court and referees
constexpr int kLastSeason = 99;
constexpr int kSeasonsPerCentury = kLastSeason + 1;

struct CivilDate {
    int year = 0;  // e.g. 2026
    int month = 1;
    int day = 1;
};

// A new game's header: one space for court and referees, the date of today with its
// four-digit year, the season as the year's last two digits (2026 is season 26, which fits
// the two-character field and its 0..99 arrows), 00:00, no team names.
GameHeader newGameHeader(const CivilDate& today);

std::string dateText(const GameHeader& header);  // "%d/%d/%d" of month, day, year
std::string timeText(const GameHeader& header);  // "hh:mm", each part at least two digits
std::string seasonText(int season);              // "%d": how the dialog opens
std::string steppedSeasonText(int season);       // "%2d": after an arrow press

// The arrows wrap inside 0..99.
int seasonUp(int season);
int seasonDown(int season);

// Read typed text into the header; a part that does not parse keeps its value.
void readSeason(std::string_view text, GameHeader& header);
void readDate(std::string_view text, GameHeader& header);  // month/day/year, year as typed
// A court or referee name as typed, without the blanks around it: a new game's fields start
// as one blank, which a scorer typing into the field would otherwise keep in front of the
// name. A field of blanks alone stays as it is.
std::string nameText(std::string_view typed);
void readTime(std::string_view text, GameHeader& header);  // hour:minute

// "Name: %s\nCoach: %s\nAssistant: %s\n" of the team.
std::string teamBoxText(const Team& team);

}  // namespace game_setup
