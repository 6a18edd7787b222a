#pragma once

#include <string>
#include <vector>

// Team and game files carry no signature, but their layouts tell them apart: a team file is
// its 266-byte header and 47 bytes a player, and a game file's team and event counts add up
// to its size. A command given the other kind refuses it instead of reading it as garbage.
namespace file_kind {

enum class Kind { Team, Game };

// Refuses, in one line naming the command to use, a file whose layout is that of the other
// kind. A file that cannot be read, or fits neither layout, is left to the record's reader
// to report.
void requireTeamFile(const std::string& path);
void requireGameFile(const std::string& path);
void requireGameFiles(const std::vector<std::string>& paths);

}  // namespace file_kind
