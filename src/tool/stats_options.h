#pragma once

#include <string>
#include <vector>

#include "stats/stat.h"

// What the commands that read statistics share: the sort key and the accumulation.

// A key by its number or its sort name (any letter case); -1 when it is neither.
SortKey parseSortKey(const std::string& text);
// The validator of --sort: empty for a key, else the message.
std::string checkSortKey(const std::string& text);
// Unreadable files are errors here: the user named them and expects them counted.
void checkGames(const Stat& stat);
// Games without the team still count toward its games played; say so once, after the output.
void noteGamesWithoutTeam(const Stat& stat);
// The team's statistics over the files, checked and sorted by key.
Stat accumulatedStat(const std::string& team, const std::vector<std::string>& files, SortKey key);
