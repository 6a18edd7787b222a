#include "core/stats/shot_point.h"

#include <algorithm>
#include <iterator>

std::vector<ShotPoint> shotsIn(const std::vector<ShotPoint>& points, PeriodRange range) {
    std::vector<ShotPoint> shown;
    std::copy_if(points.begin(), points.end(), std::back_inserter(shown),
                 [&](const ShotPoint& p) { return range.contains(p.period); });
    return shown;
}
