#pragma once

// The lane ("the paint") of the upright court picture, measured as the court drawing draws
// it: from the baseline to the free-throw line, twelve feet wide on the court without an arc
// and sixteen feet on the college and pro courts.
namespace court_lane {

// Half the lane's width, in feet, on the court of an arc setting.
double halfWidthFeet(int threePointArc);
// The free-throw line's distance from the centre of the rim, in feet.
double freeThrowLineFeet();

// Whether the shot spot (x, y), in picture pixels, lies inside the lane or on its lines.
bool contains(int x, int y, int threePointArc);

}  // namespace court_lane
