#pragma once

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"

// Ids of the program's built-in pictures; each is the Qt resource ":/bitmaps/<id>.bmp".
namespace bitmap_id {
constexpr int kDigitZero = 1000;  // 1000..1009: score digits 0..9, 24 x 30
constexpr int kArrowUp = 1114;    // 14 x 9
constexpr int kArrowDown = 1115;
constexpr int kBasketball = 1150;  // 46 x 44 emblem
constexpr int kFullCourt = 1151;   // 466 x 233, lying horizontally
constexpr int kCourtNoArc = 1152;  // 118 x 199 upright courts, basket at (57, 3)
constexpr int kCourtCollegeArc = 1162;
constexpr int kCourtProArc = 1172;
constexpr int kCourtNoArcPrint = 1153;  // their two-colour line drawings, for print
constexpr int kCourtCollegeArcPrint = 1163;
constexpr int kCourtProArcPrint = 1173;
constexpr int kArcStep = 10;  // upright court id = kCourtNoArc + arc * kArcStep
}  // namespace bitmap_id

// The upright court picture for a three-point arc setting (0 none, 1 college, else pro).
inline int uprightCourtId(ThreePointArc threePointArc, bool forPrint = false) {
    const int arc = static_cast<int>(three_point_arc::shown(threePointArc));
    return (forPrint ? bitmap_id::kCourtNoArcPrint : bitmap_id::kCourtNoArc) +
           arc * bitmap_id::kArcStep;
}
