#pragma once

#include <cstdint>
#include <vector>

#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"

// The field goals of a shot chart taken from one spot of the court picture: a scorer who
// picks a zone with its key puts every shot of that zone on the same pixel.
struct SpotCount {
    std::int16_t x = 0;
    std::int16_t y = 0;
    int made = 0;
    int missed = 0;

    int attempted() const { return made + missed; }
    bool operator==(const SpotCount&) const = default;
};

// The spots of the period range's shots, each once, in the order of their first shot (the
// made ones first).
std::vector<SpotCount> spotCounts(const std::vector<ShotPoint>& made,
                                  const std::vector<ShotPoint>& missed, PeriodRange periods);
