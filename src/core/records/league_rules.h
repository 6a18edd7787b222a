#pragma once

#include <cstdint>

// The three-point line of the league; the settings file stores it as its number. A
// hand-edited file may hold any other number, which is kept as it stands.
enum class ThreePointArc : std::int16_t { kNone = 0, kCollege = 1, kPro = 2 };

namespace three_point_arc {
// The arc the court pictures show for a setting: a value from a hand-edited settings file
// other than none or college shows the pro arc.
constexpr ThreePointArc shown(ThreePointArc setting) {
    return setting == ThreePointArc::kNone || setting == ThreePointArc::kCollege
               ? setting
               : ThreePointArc::kPro;
}
}  // namespace three_point_arc

// The league's rules; the rules engine reads them at the moment a rule applies.
struct LeagueRules {
    bool usesHalves = false;
    ThreePointArc threePointArc = ThreePointArc::kCollege;
    std::int16_t foulOutAfter = 5;
    std::int16_t foulTroubleAfter = 3;
    std::int16_t bonusAfter = 5;
    bool bonusPeriodIsQuarter = true;
    std::int16_t timeOutsPerPeriod = 4;
    bool timeOutPeriodIsHalf = false;

    bool operator==(const LeagueRules&) const = default;
};
