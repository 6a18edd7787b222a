#include <gtest/gtest.h>

#include "core/stats/shooting_rates.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

struct RateCase {
    const char* what;
    int twoMade, twoAttempted, threeMade, threeAttempted, freeMade, freeAttempted;
    double efg, ts;
};

class ShootingRates : public ::testing::TestWithParam<RateCase> {};

}  // namespace

TEST_P(ShootingRates, EffectiveAndTrueShooting) {
    const RateCase& c = GetParam();
    PlayerStat s("Ann");
    s.twoMade = c.twoMade;
    s.twoAttempted = c.twoAttempted;
    s.threeMade = c.threeMade;
    s.threeAttempted = c.threeAttempted;
    s.freeThrowsMade = c.freeMade;
    s.freeThrowsAttempted = c.freeAttempted;
    s.totalPoints = 2 * c.twoMade + 3 * c.threeMade + c.freeMade;
    s.deriveValues();
    EXPECT_DOUBLE_EQ(shooting_rates::effectiveFieldGoal(s), c.efg);
    EXPECT_DOUBLE_EQ(shooting_rates::trueShooting(s), c.ts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShootingRates,
    ::testing::Values(
        // (2 + 0.5 x 1) / 4 and 5 / (2 x 4)
        RateCase{"TwosAndAThree", 1, 2, 1, 2, 0, 0, 0.625, 0.625},
        // 10 points from 4 field goals and 4 free throws: 10 / (2 x (4 + 1.76))
        RateCase{"WithFreeThrows", 2, 3, 1, 1, 3, 4, 0.875, 10.0 / 11.52},
        RateCase{"OnlyFreeThrows", 0, 0, 0, 0, 3, 4, 0.0, 3.0 / 3.52},
        RateCase{"NothingAttempted", 0, 0, 0, 0, 0, 0, 0.0, 0.0},
        RateCase{"AllMissed", 0, 3, 0, 2, 0, 2, 0.0, 0.0}),
    CaseName());
