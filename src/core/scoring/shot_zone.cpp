#include "core/scoring/shot_zone.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"
#include "core/records/three_point_line.h"

namespace shot_zone {
namespace {

// Where a zone's centre lies from the basket: the angle from straight out towards the other
// basket (negative to the picture's left) and the distance, for a two as a share of the arc's
// radius (or in feet when fixed), for a three in feet beyond the line.
struct Zone {
    double degrees;
    double reach;
    bool fixedFeet = false;
};

// Keys 1..9 in order. A corner three stands off the straight part of the line instead.
constexpr std::array<Zone, 9> kTwoZones = {{
    {-25, 0.9},
    {0, 0.9},
    {25, 0.9},
    {-45, 0.7},
    {0, court_ft::kFreeThrowFromBasket, true},
    {45, 0.7},
    {-75, 0.55},
    {0, 3.0, true},  // under the basket
    {75, 0.55},
}};
constexpr std::array<Zone, 9> kThreeZones = {{
    {-30, 7.0},
    {0, 10.0},
    {30, 7.0},
    {-50, 3.0},
    {0, 6.0},
    {50, 3.0},
    {-90, 0.0},  // corners
    {0, 2.0},
    {90, 0.0},
}};
constexpr double kCornerOff = 1.5;     // feet outside the straight part of the line
constexpr double kCornerAlong = 2.0;   // feet out from the basket's level
constexpr double kCornerDegrees = 90;  // marks the corner zones

// A point given in feet from the basket, across (v) and along the court (u), as a spot.
ShotSpot toSpot(double across, double along) {
    return ShotSpot{static_cast<std::int16_t>(std::lround(
                        court_picture::kBasketX + across * court_picture::kPixelsPerFootAcross)),
                    static_cast<std::int16_t>(std::lround(
                        court_picture::kBasketY + along * court_picture::kPixelsPerFootAlong))};
}

ShotSpot polarSpot(double degrees, double feet) {
    const double angle = degrees * std::numbers::pi / 180.0;
    return toSpot(feet * std::sin(angle), feet * std::cos(angle));
}

}  // namespace

std::optional<ShotSpot> spotFor(int key, bool threePointer, ThreePointArc threePointArc) {
    if (key < kFirstKey || key > kLastKey) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(key - kFirstKey);
    const ThreePointLine line = ThreePointLine::forArc(threePointArc);
    if (!threePointer) {
        const Zone& z = kTwoZones[index];
        return polarSpot(z.degrees, z.fixedFeet ? z.reach : z.reach * line.radius);
    }
    const Zone& z = kThreeZones[index];
    if (std::abs(z.degrees) == kCornerDegrees) {
        return toSpot(std::copysign(line.side + kCornerOff, z.degrees), kCornerAlong);
    }
    return polarSpot(z.degrees, line.radius + z.reach);
}

bool isBeyondArc(ShotSpot spot, ThreePointArc threePointArc) {
    const ThreePointLine line = ThreePointLine::forArc(threePointArc);
    return line.isBeyond(court_feet::across(spot.x), court_feet::along(spot.y));
}

}  // namespace shot_zone
