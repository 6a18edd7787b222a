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

// A span of period indexes, first..last inclusive: the periods a shot chart shows, or those
// over which team fouls or time outs are counted. Empty when last is below first.
struct PeriodRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int period) const { return first <= period && period <= last; }
    bool operator==(const PeriodRange&) const = default;
};

// "1st", "2nd", ..., "OT1".."OT9", "OT" beyond (and for a negative index).
std::string periodName(int index, bool usesHalves);
// The title of a scoresheet's period block: "1st Quarter".."4th Quarter" or "1st Half" and
// "2nd Half", "Overtime" from the first overtime on; a negative index as the first period.
std::string periodTitle(int index, bool usesHalves);
// "st", "nd", "rd" or "th" for listing 1st, 2nd, ... in option lists.
std::string ordinalSuffix(int n);
