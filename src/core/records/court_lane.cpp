#include "core/records/court_lane.h"

#include "core/records/court_picture.h"
#include "core/records/three_point_line.h"

namespace court_lane {

double halfWidthFeet(ThreePointArc threePointArc) {
    return court_feet::laneWidth(threePointArc) / 2.0;
}

double freeThrowLineFeet() {
    return court_ft::kFreeThrowFromBasket;
}

Bounds bounds(ThreePointArc threePointArc) {
    return {halfWidthFeet(threePointArc) * court_picture::kPixelsPerFootAcross,
            court_picture::kBasketY -
                court_ft::kBasketFromBaseline * court_picture::kPixelsPerFootAlong,
            court_picture::kBasketY + freeThrowLineFeet() * court_picture::kPixelsPerFootAlong};
}

bool contains(int x, int y, ThreePointArc threePointArc) {
    return bounds(threePointArc).contains(x, y);
}

}  // namespace court_lane
