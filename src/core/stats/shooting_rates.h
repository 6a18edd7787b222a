#pragma once

#include "core/stats/player_stat.h"

// Shooting efficiency beyond the table's columns, as fractions (0.5 is half), 0 when the
// divisor is 0.
namespace shooting_rates {

// eFG% = (FGM + 0.5 x 3M) / FGA: a made three counts one and a half field goals.
double effectiveFieldGoal(const PlayerStat& s);
// TS% = TP / (2 x (FGA + 0.44 x FTA)): points per shooting possession, free throws included.
double trueShooting(const PlayerStat& s);

}  // namespace shooting_rates
