#pragma once

#include <string>
#include <string_view>

#include "core/records/team.h"

// A team built from a plain text file: the team name, coach and assistant coach on the first
// three lines, then one player a line as "name,position,floor slot,number" up to the end of
// the file. A wrong line refuses the whole file, naming the line and what is wrong with it.
namespace team_import {

constexpr int kHeaderLines = 3;
constexpr int kHighestPosition = 3;
constexpr int kHighestNumber = 99;
constexpr const char* kTeamExtension = ".tem";

struct Result {
    bool ok = false;
    Team team;          // when ok: the three texts, the players in file order, new-team defaults
    std::string error;  // when not: "line 7: position 4 is outside 0..3"
};

// The team the text describes. The text is UTF-8, or else Windows-1252; a CR LF line end
// counts as one. Every line is read whole: the texts and the player names keep their first
// 24 characters.
Result parseText(std::string_view text);

// Reads and parses the file; an error starts with the file's path.
Result readFile(const std::string& path);

// The team file a name chosen for saving stands for: ".tem" is added when the file's own
// name (not its folder's) has no period.
std::string teamFilePath(const std::string& chosen);

}  // namespace team_import
