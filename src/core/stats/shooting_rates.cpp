#include "core/stats/shooting_rates.h"

namespace shooting_rates {
namespace {

constexpr double kThreeBonus = 0.5;
constexpr double kFreeThrowPossession = 0.44;

double ratio(double num, double den) {
    return den > 0 ? num / den : 0.0;
}

}  // namespace

double effectiveFieldGoal(const PlayerStat& s) {
    return ratio(s.fieldGoalsMade + kThreeBonus * s.threeMade, s.fieldGoalsAttempted);
}

double trueShooting(const PlayerStat& s) {
    return ratio(s.totalPoints,
                 2.0 * (s.fieldGoalsAttempted + kFreeThrowPossession * s.freeThrowsAttempted));
}

}  // namespace shooting_rates
