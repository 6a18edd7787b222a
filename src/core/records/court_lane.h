#pragma once

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"

// The lane ("the paint") of the upright court picture, measured as the court drawing draws
// it (court_feet::laneWidth, court_ft::kFreeThrowFromBasket): from the baseline to the
// free-throw line, twelve feet wide on the court without an arc and sixteen on the others.
namespace court_lane {

// Half the lane's width, in feet, on the court of an arc setting.
double halfWidthFeet(ThreePointArc threePointArc);
// The free-throw line's distance from the centre of the rim, in feet.
double freeThrowLineFeet();

// The lane in picture pixels, for testing many spots against it.
struct Bounds {
    double halfWidth = 0;  // across, from the basket's column
    double top = 0;        // the baseline's row (above the picture)
    double bottom = 0;     // the free-throw line's row

    bool contains(int x, int y) const {
        const int across =
            x < court_picture::kBasketX ? court_picture::kBasketX - x : x - court_picture::kBasketX;
        return across <= halfWidth && y >= top && y <= bottom;
    }
};
Bounds bounds(ThreePointArc threePointArc);

// Whether the shot spot (x, y), in picture pixels, lies inside the lane or on its lines.
bool contains(int x, int y, ThreePointArc threePointArc);

}  // namespace court_lane
