#include <gtest/gtest.h>

#include "gui/print/shot_page_layout.h"

namespace {

using namespace shot_page;

constexpr int kCourtWidth = 118;
constexpr int kCourtHeight = 199;

TEST(ShotPageLayout, ThePicturesWholeNumberEnlargementCentredUnderTheMargin) {
    struct Case {
        int width;
        int height;
        Layout expected;
    };
    const Case cases[] = {
        // 20 by width, reduced until 15 x 199 = 2985 is not more than 3200 - 213 = 2987.
        {2400, 3200, {60, 213, 15, 315, 1770, 2985}},
        {2400, 3150, {60, 210, 14, 374, 1652, 2786}},  // Letter with quarter-inch margins
        {2330, 3358, {58, 223, 15, 280, 1770, 2985}},  // A4 with quarter-inch margins
        {3150, 2400, {78, 160, 11, 926, 1298, 2189}},  // Letter lying down
        {100, 150, {2, 10, 0, 50, 0, 0}},              // too small for the picture
    };
    for (const Case& c : cases) {
        const Layout l = layoutFor(c.width, c.height, kCourtWidth, kCourtHeight);
        EXPECT_EQ(l.u, c.expected.u) << c.width << " x " << c.height;
        EXPECT_EQ(l.m, c.expected.m) << c.width << " x " << c.height;
        EXPECT_EQ(l.f, c.expected.f) << c.width << " x " << c.height;
        EXPECT_EQ(l.x0, c.expected.x0) << c.width << " x " << c.height;
        EXPECT_EQ(l.pictureWidth, c.expected.pictureWidth) << c.width << " x " << c.height;
        EXPECT_EQ(l.pictureHeight, c.expected.pictureHeight) << c.width << " x " << c.height;
        EXPECT_LE(l.m + l.pictureHeight, c.height);
    }
}

TEST(ShotPageLayout, TitleAboveAndLegendUnderThePicture) {
    const Layout l = layoutFor(2400, 3150, kCourtWidth, kCourtHeight);
    EXPECT_EQ(titleHeight(l), 120);
    // The caption, one unit high, ends a quarter unit above the picture; the title above it.
    EXPECT_EQ(captionTop(l), 210 - 60 - 15);
    EXPECT_EQ(titleTop(l), 210 - 60 - 15 - 120);
    EXPECT_EQ(legendHeight(l), 60);
    EXPECT_EQ(legendTop(l, 3150, 60), 210 + 2786);
    // Centred under the picture: f bw / 2 + (W - f bw) / 2 - width / 2.
    EXPECT_EQ(legendX(l, 2400, 500), 826 + 374 - 250);
    // Where the picture reaches the page's bottom the legend is lifted onto the page.
    const Layout tall = layoutFor(2400, 3200, kCourtWidth, kCourtHeight);
    EXPECT_EQ(legendTop(tall, 3200, 60), 3200 - 60);
}

TEST(ShotPageLayout, ThePageLeavesRoomUnderThePictureForTheLegendAndTheZones) {
    struct Case {
        int width;
        int height;
        int f;
        int x0;
    };
    const Case cases[] = {
        // (3200 - 213 - 5 x 75) / 199 = 13.1: the legend's line and four rows of zones.
        {2400, 3200, 13, 433},
        {2330, 3358, 13, 398},  // A4 with quarter-inch margins
        {3150, 2400, 8, 1103},  // Letter lying down
    };
    for (const Case& c : cases) {
        const Layout l = chartPageLayout(c.width, c.height, kCourtWidth, kCourtHeight);
        EXPECT_EQ(l.f, c.f) << c.width << " x " << c.height;
        EXPECT_EQ(l.x0, c.x0) << c.width << " x " << c.height;
        EXPECT_GE(titleTop(l), 0) << c.width << " x " << c.height;
        const int lastRow = zoneRowTop(l, kZoneRows - 1);
        EXPECT_GE(zoneRowTop(l, 0), l.m + l.pictureHeight + legendHeight(l));
        EXPECT_EQ(zoneRowTop(l, 1) - zoneRowTop(l, 0), zoneRowHeight(l));
        EXPECT_LE(lastRow + legendHeight(l), c.height) << c.width << " x " << c.height;
    }
}

}  // namespace
