#pragma once

#include <array>
#include <string_view>

#include "core/records/league_rules.h"

// The six parts of the court a field goal is counted in, judged by its spot on the upright
// court picture and the league's three-point line (the college line for "none").
enum class CourtZone {
    RestrictedArea,   // within four feet of the basket
    Paint,            // the rest of the lane
    MidRange,         // every other spot inside the three-point line
    LeftCornerThree,  // beyond the line, no farther out than the break, left of the basket
    RightCornerThree,
    AboveTheBreakThree,
};

namespace court_zone {

constexpr int kCount = 6;

// The zones in the order every view lists them.
const std::array<CourtZone, kCount>& all();

// As the window and the printout name it: "Restricted Area", ..., "Above the Break 3".
std::string_view name(CourtZone zone);
// As hoopsy-tool's JSON names it: "restrictedArea", ..., "aboveTheBreak3".
std::string_view key(CourtZone zone);

// Where the corners end, in feet out from the basket: where the pro line's straight parts
// meet its arc. The college line curves from the basket's level, so its corners end at the
// same height, for one meaning of "corner three" whatever the setting.
double cornerBreak();

// The zone of a spot of the picture. A spot on a border counts in the zone outside it, as a
// spot on the three-point line is a three.
CourtZone at(int x, int y, ThreePointArc threePointArc);

}  // namespace court_zone
