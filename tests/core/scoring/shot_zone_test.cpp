// The keys 1..9 of "Shot From ?": nine zones laid out as a keypad on the upright court.
#include <gtest/gtest.h>

#include "core/records/court_picture.h"
#include "core/scoring/shot_zone.h"

namespace {

constexpr ThreePointArc kArcs[] = {ThreePointArc::kNone, ThreePointArc::kCollege,
                                   ThreePointArc::kPro};
// The half of the court the shots are taken in.
constexpr int kHalfCourtRows = 100;

ShotSpot at(int key, bool three, ThreePointArc arc) {
    return *shot_zone::spotFor(key, three, arc);
}

TEST(ShotZone, TwosLieInsideTheArcAndThreesBeyondIt) {
    for (ThreePointArc arc : kArcs) {
        for (bool three : {false, true}) {
            for (int key = shot_zone::kFirstKey; key <= shot_zone::kLastKey; ++key) {
                const ShotSpot s = at(key, three, arc);
                const std::string what = "arc " + std::to_string(static_cast<int>(arc)) +
                                         (three ? " three" : " two") + " key " +
                                         std::to_string(key);
                EXPECT_EQ(shot_zone::isBeyondArc(s, arc), three) << what;
                EXPECT_GE(s.x, 0) << what;
                EXPECT_LT(s.x, court_picture::kWidth) << what;
                EXPECT_GT(s.y, court_picture::kBasketY - 1) << what;
                EXPECT_LT(s.y, kHalfCourtRows) << what;
            }
        }
    }
}

TEST(ShotZone, KeysStandAsOnAKeypad) {
    for (ThreePointArc arc : kArcs) {
        for (bool three : {false, true}) {
            auto x = [&](int key) { return at(key, three, arc).x; };
            auto y = [&](int key) { return at(key, three, arc).y; };
            for (int row : {7, 4, 1}) {
                EXPECT_LT(x(row), x(row + 1)) << row;
                EXPECT_LT(x(row + 1), x(row + 2)) << row;
                EXPECT_NEAR(x(row) + x(row + 2), 2 * court_picture::kBasketX, 1) << row;
                EXPECT_EQ(x(row + 1), court_picture::kBasketX) << row;
                EXPECT_EQ(y(row), y(row + 2)) << row;
            }
            EXPECT_LT(y(7), y(4));
            EXPECT_LT(y(4), y(1));
            EXPECT_LT(y(8), y(5));
            EXPECT_LT(y(5), y(2));
        }
    }
}

TEST(ShotZone, EightIsUnderTheBasketForATwo) {
    for (ThreePointArc arc : kArcs) {
        const ShotSpot s = at(8, false, arc);
        EXPECT_EQ(s.x, court_picture::kBasketX);
        EXPECT_LE(s.y - court_picture::kBasketY, 10);
    }
    EXPECT_FALSE(shot_zone::spotFor(0, false, ThreePointArc::kCollege));
    EXPECT_FALSE(shot_zone::spotFor(10, true, ThreePointArc::kCollege));
}

TEST(ShotZone, TheLineFollowsTheArcSetting) {
    struct Case {
        ShotSpot spot;
        bool beyondNone;
        bool beyondCollege;
        bool beyondPro;
    };
    const Case cases[] = {
        {{57, 3}, false, false, false},   // the basket
        {{57, 47}, false, false, false},  // the default two
        {{57, 77}, true, true, true},     // the default three
        {{9, 8}, true, true, false},      // 21 feet into the corner: inside the pro line
        {{5, 8}, true, true, true},       // nearer the sideline than the pro line
        {{57, 52}, true, true, false},    // 21 feet straight out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shot_zone::isBeyondArc(c.spot, ThreePointArc::kNone), c.beyondNone)
            << c.spot.x << "," << c.spot.y;
        EXPECT_EQ(shot_zone::isBeyondArc(c.spot, ThreePointArc::kCollege), c.beyondCollege)
            << c.spot.x << "," << c.spot.y;
        EXPECT_EQ(shot_zone::isBeyondArc(c.spot, ThreePointArc::kPro), c.beyondPro)
            << c.spot.x << "," << c.spot.y;
        // A setting other than 0 or 1 shows the pro court, so its line is the pro one.
        EXPECT_EQ(shot_zone::isBeyondArc(c.spot, ThreePointArc{7}), c.beyondPro)
            << c.spot.x << "," << c.spot.y;
    }
}

}  // namespace
