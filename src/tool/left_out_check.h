#pragma once

#include <string>
#include <vector>

#include "core/stats/left_out_game.h"

// How the analysis commands treat games that added nothing: the user named the files and
// expects them counted, so an unreadable one is an error, and so is a team in none of them.
namespace left_out_check {

// Throws ToolError naming the first unreadable file, or the team when it played in no game.
void refuseUnreadable(const std::vector<LeftOutGame>& leftOut, int fileCount,
                      const std::string& team);
// One note on standard error naming the games without the team, with what follows for the
// figures; nothing when every game counted.
void noteLeftOut(const std::string& leftOutText, const std::string& consequence);

}  // namespace left_out_check
