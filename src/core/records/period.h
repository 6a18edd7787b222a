#pragma once

#include <string>

// Period indexes count quarters: 0..3 regulation (halves use 0 and 2), 4 and up overtime.
namespace period {
constexpr int kFirstQuarter = 0;
constexpr int kSecondQuarter = 1;
constexpr int kThirdQuarter = 2;
constexpr int kFourthQuarter = 3;
constexpr int kFirstOvertime = 4;
constexpr int kLastNamedOvertime = 12;  // "OT9"
}  // namespace period

// "1st", "2nd", ..., "OT1".."OT9", "OT" beyond (and for a negative index).
std::string periodName(int index, bool usesHalves);
// "st", "nd", "rd" or "th" for listing 1st, 2nd, ... in option lists.
std::string ordinalSuffix(int n);
