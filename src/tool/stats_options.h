#pragma once

#include <string>
#include <vector>

#include "core/stats/stat.h"

// What the commands that read statistics share: the sort key and the accumulation.

// A key by its number, its column label or its sort name; -1 when it is none of them.
SortKey parseSortKey(const std::string& text);
// The validator of --sort: empty for a key, else the message.
std::string checkSortKey(const std::string& text);
// The keys --sort takes, one a line, for a command's help.
std::string sortKeyList();
// The team's statistics over the files, sorted by key; an unreadable file, or a team in
// none of the games, is an error.
Stat accumulatedStat(const std::string& team, const std::vector<std::string>& files, SortKey key);
