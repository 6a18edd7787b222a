#include "core/stats/zone_tally.h"

ZoneTally::ZoneTally(const std::vector<ShotPoint>& made, const std::vector<ShotPoint>& missed,
                     PeriodRange periods, ThreePointArc threePointArc) {
    add(made, true, periods, threePointArc);
    add(missed, false, periods, threePointArc);
}

void ZoneTally::add(const std::vector<ShotPoint>& points, bool made, PeriodRange periods,
                    ThreePointArc arc) {
    for (const ShotPoint& p : points) {
        if (!periods.contains(p.period)) {
            continue;
        }
        ZoneCount& in = zones_[static_cast<std::size_t>(court_zone::at(p.x, p.y, arc))];
        for (ZoneCount* count : {&total_, &in}) {
            count->attempted += 1;
            count->made += made ? 1 : 0;
        }
    }
}
