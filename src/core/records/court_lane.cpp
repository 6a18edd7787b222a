#include "core/records/court_lane.h"

#include <cmath>

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"

namespace court_lane {

double halfWidthFeet(int threePointArc) {
    return (threePointArc == three_point_arc::kNone ? court_ft::kNarrowLane : court_ft::kWideLane) /
           2.0;
}

double freeThrowLineFeet() {
    return court_ft::kFreeThrowFromBackboard -
           (court_ft::kBasketFromBaseline - court_ft::kBackboardFromBaseline);
}

bool contains(int x, int y, int threePointArc) {
    const double across =
        std::abs(x - court_picture::kBasketX) / court_picture::kPixelsPerFootAcross;
    const double along = (y - court_picture::kBasketY) / court_picture::kPixelsPerFootAlong;
    const double baseline = -court_ft::kBasketFromBaseline;
    return across <= halfWidthFeet(threePointArc) && along >= baseline &&
           along <= freeThrowLineFeet();
}

}  // namespace court_lane
