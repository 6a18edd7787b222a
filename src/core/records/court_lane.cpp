#include "core/records/court_lane.h"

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

Bounds bounds(int threePointArc) {
    return {halfWidthFeet(threePointArc) * court_picture::kPixelsPerFootAcross,
            court_picture::kBasketY -
                court_ft::kBasketFromBaseline * court_picture::kPixelsPerFootAlong,
            court_picture::kBasketY + freeThrowLineFeet() * court_picture::kPixelsPerFootAlong};
}

bool contains(int x, int y, int threePointArc) {
    return bounds(threePointArc).contains(x, y);
}

}  // namespace court_lane
