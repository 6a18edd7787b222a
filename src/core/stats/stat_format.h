#pragma once

#include <string>
#include <string_view>

#include "core/stats/floor_column.h"
#include "core/stats/player_stat.h"
#include "core/stats/stat_column.h"

// How the statistics window, the printout and the tool's table show a value.
namespace stat_format {

// The value with that many decimals, as "%.*f" prints it in the C locale: always with a full
// stop, whatever the user's locale, so the table and the export read the same everywhere.
std::string fixed(double value, int decimals);

// "%4.2f" at 1 or more; below 1 three decimals without the leading zero (".750", ".000").
std::string derivedText(double value);
// A counter as "%d", a derived value as derivedText.
std::string cellText(const PlayerStat& record, const StatColumn& column);
// A figure from the time on the floor to one decimal ("23.5", "-1.3"), kNotKnownCell when
// the games behind it did not keep it.
inline constexpr std::string_view kNotKnownCell = "-";
std::string cellText(const PlayerStat& record, const FloorColumn& column);

}  // namespace stat_format
