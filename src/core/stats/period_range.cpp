#include "core/stats/period_range.h"

#include <algorithm>

#include "core/records/period.h"

namespace {

using period_choice::kLastPeriod;

constexpr std::array<PeriodChoice, period_choice::kCount> kChoices = {{
    {"Whole Game", "whole", {period::kFirstQuarter, kLastPeriod}},
    {"First Half", "first-half", {period::kFirstQuarter, period::kSecondQuarter}},
    {"Second Half", "second-half", {period::kThirdQuarter, period::kFourthQuarter}},
    {"First Quarter", "q1", {period::kFirstQuarter, period::kFirstQuarter}},
    {"Second Quarter", "q2", {period::kSecondQuarter, period::kSecondQuarter}},
    {"Third Quarter", "q3", {period::kThirdQuarter, period::kThirdQuarter}},
    {"Fourth Quarter", "q4", {period::kFourthQuarter, period::kFourthQuarter}},
    {"Overtime", "overtime", {period::kFirstOvertime, kLastPeriod}},
}};

}  // namespace

const std::array<PeriodChoice, period_choice::kCount>& periodChoices() {
    return kChoices;
}

int periodChoiceNamed(std::string_view keyword) {
    auto it = std::find_if(kChoices.begin(), kChoices.end(),
                           [&](const PeriodChoice& c) { return c.keyword == keyword; });
    return it == kChoices.end() ? -1 : static_cast<int>(it - kChoices.begin());
}
