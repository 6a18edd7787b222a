#pragma once

// Regulation measurements of a basketball court, in feet.
namespace court_ft {
constexpr double kLength = 94.0;
constexpr double kWidth = 50.0;
constexpr double kBasketFromBaseline = 5.25;  // centre of the rim
constexpr double kBackboardFromBaseline = 4.0;
constexpr double kBackboardWidth = 6.0;
constexpr double kRimRadius = 0.75;
constexpr double kFreeThrowFromBackboard = 15.0;
constexpr double kCircleRadius = 6.0;  // free-throw circles and the centre circle
constexpr double kInnerCircleRadius = 2.0;
constexpr double kCollegeArc = 19.75;  // 19'9"
constexpr double kProArc = 23.75;      // 23'9"
constexpr double kProCorner = 22.0;    // the pro arc's straight parts, from the middle
constexpr double kNarrowLane = 12.0;
constexpr double kWideLane = 16.0;
}  // namespace court_ft

// Shot spots are pixels of the upright court picture: every upright court shares this
// coordinate system, and the game file stores spots in it.
namespace court_picture {
constexpr int kWidth = 118;
constexpr int kHeight = 199;
constexpr int kBasketX = 57;
constexpr int kBasketY = 3;
// The sidelines lie on the first column and on the column as far right of the basket as the
// first is left of it; the baskets lie three rows inside the baselines (the four feet behind
// each backboard are left out). Both scales are 2.3 pixels a foot within one percent.
constexpr double kPixelsPerFootAcross = kBasketX / (court_ft::kWidth / 2.0);
constexpr double kPixelsPerFootAlong =
    (kHeight - 1 - 2 * kBasketY) / (court_ft::kLength - 2.0 * court_ft::kBasketFromBaseline);
}  // namespace court_picture
