#pragma once

#include <array>
#include <string_view>

#include "core/records/period.h"

// One entry of the shot chart's period list. A game in halves stores its halves as periods
// 0 and 2, so "Second Half" and "Third Quarter" both show its second half.
struct PeriodChoice {
    std::string_view text;     // as the list shows it
    std::string_view keyword;  // as hoopsy-tool takes it
    PeriodRange range;
};

namespace period_choice {
constexpr int kWholeGame = 0;
constexpr int kOvertime = 7;
constexpr int kCount = 8;
// The last period index the whole game and overtime reach.
constexpr int kLastPeriod = 30;
}  // namespace period_choice

// The eight choices in list order, "Whole Game" first.
const std::array<PeriodChoice, period_choice::kCount>& periodChoices();
// The index of a choice by its keyword, or -1.
int periodChoiceNamed(std::string_view keyword);
// The index of the choice that sets this range, or -1; no two choices set the same one.
int periodChoiceFor(PeriodRange range);
