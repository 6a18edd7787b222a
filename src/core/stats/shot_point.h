#pragma once

#include <cstdint>
#include <vector>

#include "core/stats/period_range.h"

// A field goal on the shot chart: where it was taken from, in the pixels of the 118 x 199
// upright court picture, and the period index it was taken in.
struct ShotPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t period = 0;

    bool operator==(const ShotPoint&) const = default;
};

// The points of the period range, in their order.
std::vector<ShotPoint> shotsIn(const std::vector<ShotPoint>& points, PeriodRange range);
