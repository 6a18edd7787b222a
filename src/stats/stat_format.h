#pragma once

#include <string>

#include "stats/player_stat.h"
#include "stats/stat_column.h"

// How the statistics window, the printout and the tool's table show a value.
namespace stat_format {

// "%4.2f" at 1 or more; below 1 three decimals without the leading zero (".750", ".000").
std::string derivedText(float value);
// A counter as "%d", a derived value as derivedText.
std::string cellText(const PlayerStat& record, const StatColumn& column);

}  // namespace stat_format
