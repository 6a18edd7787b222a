#include "core/records/period.h"

#include <algorithm>
#include <array>

std::string periodName(int index, bool usesHalves) {
    static constexpr std::array kQuarters = {"1st", "2nd", "3rd", "4th"};
    static constexpr std::array kHalves = {"1st", "1st", "2nd", "2nd"};
    if (index >= period::kFirstQuarter && index <= period::kFourthQuarter) {
        return usesHalves ? kHalves[static_cast<std::size_t>(index)]
                          : kQuarters[static_cast<std::size_t>(index)];
    }
    if (index >= period::kFirstOvertime && index <= period::kLastNamedOvertime) {
        return "OT" + std::to_string(index - period::kFirstOvertime + 1);
    }
    return "OT";
}

std::string periodTitle(int index, bool usesHalves) {
    static constexpr std::array kQuarterTitles = {"1st Quarter", "2nd Quarter", "3rd Quarter",
                                                  "4th Quarter", "Overtime"};
    static constexpr std::array kHalfTitles = {"1st Half", "2nd Half", "Overtime"};
    const auto shown = static_cast<std::size_t>(std::clamp(index, 0, period::kFirstOvertime));
    return usesHalves ? kHalfTitles[shown / 2] : kQuarterTitles[shown];
}

std::string ordinalSuffix(int n) {
    if (n > 20) {
        n -= 20;
        while (n > 10) {
            n -= 10;
        }
    }
    switch (n) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}
