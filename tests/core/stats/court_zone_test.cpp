#include <gtest/gtest.h>

#include <string>

#include "core/records/league_rules.h"
#include "core/scoring/shot_zone.h"
#include "core/stats/court_zone.h"
#include "core/stats/period_range.h"
#include "core/stats/spot_count.h"
#include "core/stats/zone_tally.h"

namespace {

using Z = CourtZone;
constexpr ThreePointArc kNone = ThreePointArc::kNone;
constexpr ThreePointArc kCollege = ThreePointArc::kCollege;
constexpr ThreePointArc kPro = ThreePointArc::kPro;

// The basket is at (57, 3); a foot is 2.28 pixels across and 2.30 along the court. Each pair
// of rows is the last pixel inside a border and the first outside it, worked out by hand.
struct Case {
    int x;
    int y;
    ThreePointArc arc;
    CourtZone zone;
    const char* why;
};

const Case kCases[] = {
    // Restricted area, four feet: 9 pixels out is 3.91 ft along, 3.95 ft across.
    {57, 12, kCollege, Z::RestrictedArea, "3.91 ft out"},
    {57, 13, kCollege, Z::Paint, "4.35 ft out"},
    {48, 3, kPro, Z::RestrictedArea, "3.95 ft left"},
    {47, 3, kPro, Z::Paint, "4.39 ft left"},
    {57, 0, kNone, Z::RestrictedArea, "behind the basket"},
    // The lane ends at the free-throw line, 13.75 ft out.
    {57, 34, kCollege, Z::Paint, "13.48 ft out"},
    {57, 35, kCollege, Z::MidRange, "13.92 ft out"},
    // The wide lane (college and pro) is 8 ft each side, the narrow one (none) 6 ft.
    {75, 20, kPro, Z::Paint, "7.89 ft right"},
    {76, 20, kPro, Z::MidRange, "8.33 ft right"},
    {39, 20, kCollege, Z::Paint, "7.89 ft left"},
    {38, 20, kCollege, Z::MidRange, "8.33 ft left"},
    {70, 20, kNone, Z::Paint, "5.70 ft right"},
    {71, 20, kNone, Z::MidRange, "6.14 ft right"},
    {39, 20, kNone, Z::MidRange, "7.89 ft left is outside the narrow lane"},
    // The college arc, 19.75 ft: straight out, and on its straight part at the basket's level.
    {57, 48, kCollege, Z::MidRange, "19.57 ft out"},
    {57, 49, kCollege, Z::AboveTheBreakThree, "20.00 ft out"},
    {12, 3, kCollege, Z::MidRange, "19.74 ft left"},
    {11, 3, kCollege, Z::LeftCornerThree, "20.18 ft left"},
    {102, 3, kCollege, Z::MidRange, "19.74 ft right"},
    {103, 3, kCollege, Z::RightCornerThree, "20.18 ft right"},
    // "none" is judged by the college line.
    {57, 48, kNone, Z::MidRange, "19.57 ft out"},
    {57, 49, kNone, Z::AboveTheBreakThree, "20.00 ft out"},
    // The pro arc, 23.75 ft, and its straight parts 22 ft from the middle.
    {57, 57, kPro, Z::MidRange, "23.48 ft out"},
    {57, 58, kPro, Z::AboveTheBreakThree, "23.92 ft out"},
    {57, 49, kPro, Z::MidRange, "a college three is a pro two"},
    {7, 10, kPro, Z::MidRange, "21.93 ft left"},
    {6, 10, kPro, Z::LeftCornerThree, "22.37 ft left"},
    {107, 10, kPro, Z::MidRange, "21.93 ft right"},
    {108, 10, kPro, Z::RightCornerThree, "22.37 ft right"},
    // The corners end 8.95 ft out, where the pro line's straight parts meet its arc.
    {2, 23, kPro, Z::LeftCornerThree, "8.70 ft out"},
    {2, 24, kPro, Z::AboveTheBreakThree, "9.13 ft out"},
    {112, 23, kCollege, Z::RightCornerThree, "8.70 ft out"},
    {112, 24, kCollege, Z::AboveTheBreakThree, "9.13 ft out"},
    // Far out: the other half of the court.
    {57, 190, kPro, Z::AboveTheBreakThree, "a heave"},
};

TEST(CourtZone, SpotsEitherSideOfEveryBorder) {
    for (const Case& c : kCases) {
        EXPECT_EQ(court_zone::at(c.x, c.y, c.arc), c.zone)
            << "(" << c.x << ", " << c.y << ") arc " << static_cast<int>(c.arc) << ": " << c.why;
    }
}

// The spots the keys 1-9 of "Shot From ?" give land in the zones their places promise.
TEST(CourtZone, TheKeysOfShotFromLandInTheirZones) {
    const CourtZone twos[] = {Z::MidRange, Z::MidRange, Z::MidRange,       Z::MidRange, Z::MidRange,
                              Z::MidRange, Z::MidRange, Z::RestrictedArea, Z::MidRange};
    const CourtZone threes[] = {Z::AboveTheBreakThree, Z::AboveTheBreakThree, Z::AboveTheBreakThree,
                                Z::AboveTheBreakThree, Z::AboveTheBreakThree, Z::AboveTheBreakThree,
                                Z::LeftCornerThree,    Z::AboveTheBreakThree, Z::RightCornerThree};
    for (ThreePointArc arc : {kNone, kCollege, kPro}) {
        for (int key = 1; key <= 9; ++key) {
            const auto two = shot_zone::spotFor(key, false, arc);
            const auto three = shot_zone::spotFor(key, true, arc);
            ASSERT_TRUE(two && three);
            EXPECT_EQ(court_zone::at(two->x, two->y, arc), twos[key - 1])
                << key << " arc " << static_cast<int>(arc);
            EXPECT_EQ(court_zone::at(three->x, three->y, arc), threes[key - 1])
                << key << " arc " << static_cast<int>(arc);
        }
    }
}

TEST(CourtZone, NamesAndKeysInListOrder) {
    std::string names;
    std::string keys;
    for (CourtZone z : court_zone::all()) {
        names += std::string(court_zone::name(z)) + ";";
        keys += std::string(court_zone::key(z)) + ";";
    }
    EXPECT_EQ(names,
              "Restricted Area;Paint;Mid-Range;Left Corner 3;Right Corner 3;Above the Break 3;");
    EXPECT_EQ(keys, "restrictedArea;paint;midRange;leftCorner3;rightCorner3;aboveTheBreak3;");
    EXPECT_NEAR(court_zone::cornerBreak(), 8.947, 0.001);
}

TEST(ZoneTally, CountsTheShotsOfThePeriodRangeInAllAndByZone) {
    // Two made and one missed under the basket, a missed corner three, a made three of the
    // overtime and a mid-range miss of the second quarter.
    const std::vector<ShotPoint> made = {{57, 8, 0}, {57, 8, 2}, {57, 100, 4}};
    const std::vector<ShotPoint> missed = {{57, 8, 3}, {4, 5, 0}, {20, 40, 1}};
    const ZoneTally whole(made, missed, {0, 30}, kPro);
    EXPECT_EQ(whole.total(), (ZoneCount{3, 6}));
    EXPECT_EQ(whole.zone(Z::RestrictedArea), (ZoneCount{2, 3}));
    EXPECT_EQ(whole.zone(Z::Paint), (ZoneCount{0, 0}));
    EXPECT_EQ(whole.zone(Z::MidRange), (ZoneCount{0, 1}));
    EXPECT_EQ(whole.zone(Z::LeftCornerThree), (ZoneCount{0, 1}));
    EXPECT_EQ(whole.zone(Z::RightCornerThree), (ZoneCount{0, 0}));
    EXPECT_EQ(whole.zone(Z::AboveTheBreakThree), (ZoneCount{1, 1}));
    const ZoneTally firstHalf(made, missed, periodChoices()[1].range, kPro);
    EXPECT_EQ(firstHalf.total(), (ZoneCount{1, 3}));
    EXPECT_EQ(firstHalf.zone(Z::AboveTheBreakThree), (ZoneCount{0, 0}));
}

TEST(ZoneTally, PercentAndTexts) {
    struct Row {
        ZoneCount count;
        double percent;
        const char* percentText;
        const char* countText;
    };
    const Row rows[] = {
        {{0, 0}, 0.0, "-", "0/0"},
        {{1, 3}, 100.0 / 3.0, "33.3%", "1/3"},
        {{2, 3}, 200.0 / 3.0, "66.7%", "2/3"},
        {{7, 7}, 100.0, "100.0%", "7/7"},
        {{0, 4}, 0.0, "0.0%", "0/4"},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.count.percent(), r.percent) << r.countText;
        EXPECT_EQ(r.count.percentText(), r.percentText) << r.countText;
        EXPECT_EQ(r.count.countText(), r.countText);
    }
}

TEST(SpotCount, ShotsFromOneSpotAreCountedTogetherInTheOrderFirstTaken) {
    const std::vector<ShotPoint> made = {{57, 10, 0}, {30, 30, 1}, {57, 10, 1}, {57, 10, 5}};
    const std::vector<ShotPoint> missed = {{57, 10, 0}, {80, 90, 2}, {30, 30, 3}, {57, 10, 0}};
    EXPECT_EQ(spotCounts(made, missed, {0, 30}),
              (std::vector<SpotCount>{{57, 10, 3, 2}, {30, 30, 1, 1}, {80, 90, 0, 1}}));
    EXPECT_EQ(spotCounts(made, missed, {0, 0}), (std::vector<SpotCount>{{57, 10, 1, 2}}));
    EXPECT_EQ(spotCounts(made, missed, {2, 3}),
              (std::vector<SpotCount>{{80, 90, 0, 1}, {30, 30, 0, 1}}));
    // Spots outside the picture, from a damaged file, stay apart from those inside it.
    EXPECT_EQ(spotCounts({{-1, 10, 0}, {0, 10, 0}, {-1, 10, 0}}, {}, {0, 30}),
              (std::vector<SpotCount>{{-1, 10, 2, 0}, {0, 10, 1, 0}}));
    EXPECT_TRUE(spotCounts(made, missed, {6, 30}).empty());
}

TEST(PeriodChoiceFor, EachChoiceIsFoundByItsRange) {
    for (int i = 0; i < period_choice::kCount; ++i) {
        EXPECT_EQ(periodChoiceFor(periodChoices()[static_cast<std::size_t>(i)].range), i);
    }
    EXPECT_EQ(periodChoiceFor({1, 2}), -1);
}

}  // namespace
