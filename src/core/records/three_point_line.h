#pragma once

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"

// The markings of the upright court picture that shots are judged by, in feet from the basket
// that shot spots refer to: across the court (negative to the picture's left) and along it,
// out towards the other basket. The court pictures are drawn from the same measurements.
struct ThreePointLine {
    double radius = 0.0;  // the arc round the basket
    double side = 0.0;    // the straight parts, parallel to the sidelines, from the middle

    // The line of an arc setting; "none" draws no line and is judged by the college line.
    static ThreePointLine forArc(ThreePointArc threePointArc);

    // How far out along the court the straight parts run before they meet the arc.
    double cornerEnd() const;
    // Whether a spot lies beyond the line; a spot on the line is beyond it.
    bool isBeyond(double across, double along) const;
};

namespace court_feet {
// The lane's width the court picture of an arc setting shows: the narrow lane without an arc.
constexpr double laneWidth(ThreePointArc threePointArc) {
    return three_point_arc::shown(threePointArc) == ThreePointArc::kNone ? court_ft::kNarrowLane
                                                                         : court_ft::kWideLane;
}
// A spot of the picture as feet from the basket.
constexpr double across(int x) {
    return (x - court_picture::kBasketX) / court_picture::kPixelsPerFootAcross;
}
constexpr double along(int y) {
    return (y - court_picture::kBasketY) / court_picture::kPixelsPerFootAlong;
}
}  // namespace court_feet
