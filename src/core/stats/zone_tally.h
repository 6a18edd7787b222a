#pragma once

#include <array>
#include <vector>

#include "core/stats/court_zone.h"
#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"
#include "core/stats/zone_count.h"

// The field goals of a shot chart's period range, in all and by court zone.
class ZoneTally {
public:
    ZoneTally(const std::vector<ShotPoint>& made, const std::vector<ShotPoint>& missed,
              PeriodRange periods, ThreePointArc threePointArc);

    const ZoneCount& total() const { return total_; }
    const ZoneCount& zone(CourtZone zone) const { return zones_[static_cast<std::size_t>(zone)]; }

private:
    void add(const std::vector<ShotPoint>& points, bool made, PeriodRange periods,
             ThreePointArc arc);

    ZoneCount total_;
    std::array<ZoneCount, court_zone::kCount> zones_{};
};
