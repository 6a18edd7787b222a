#pragma once

#include <cstdint>

namespace three_point_arc {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kCollege = 1;
constexpr std::int16_t kPro = 2;
// The arc the court pictures show for a setting: a value from a hand-edited settings file
// other than none or college shows the pro arc.
constexpr int shown(int setting) {
    return setting == kNone || setting == kCollege ? setting : kPro;
}
}  // namespace three_point_arc

// The league's rules; the rules engine reads them at the moment a rule applies.
struct LeagueRules {
    std::int16_t usesHalves = 0;
    std::int16_t threePointArc = three_point_arc::kCollege;
    std::int16_t foulOutAfter = 5;
    std::int16_t foulTroubleAfter = 3;
    std::int16_t bonusAfter = 5;
    std::int16_t bonusPeriodIsQuarter = 1;
    std::int16_t timeOutsPerPeriod = 4;
    std::int16_t timeOutPeriodIsHalf = 0;

    bool operator==(const LeagueRules&) const = default;
};
