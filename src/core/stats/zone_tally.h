#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/stats/court_zone.h"
#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"

// Made and attempted field goals of one part of a shot chart.
struct ZoneCount {
    int made = 0;
    int attempted = 0;

    // 0 to 100; 0 without attempts.
    double percent() const;
    // "40.0%" with one decimal, "-" without attempts.
    std::string percentText() const;
    // "12/30".
    std::string countText() const;
    bool operator==(const ZoneCount&) const = default;
};

// The field goals of a shot chart's period range, in all and by court zone.
class ZoneTally {
public:
    ZoneTally(const std::vector<ShotPoint>& made, const std::vector<ShotPoint>& missed,
              PeriodRange periods, int threePointArc);

    const ZoneCount& total() const { return total_; }
    const ZoneCount& zone(CourtZone zone) const { return zones_[static_cast<std::size_t>(zone)]; }

private:
    void add(const std::vector<ShotPoint>& points, bool made, PeriodRange periods, int arc);

    ZoneCount total_;
    std::array<ZoneCount, court_zone::kCount> zones_{};
};
