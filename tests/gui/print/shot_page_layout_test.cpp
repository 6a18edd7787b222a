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
    EXPECT_EQ(titleTop(l), 210 - 120);
    EXPECT_EQ(legendHeight(l), 60);
    EXPECT_EQ(legendTop(l, 3150, 60), 210 + 2786);
    // Centred under the picture: f bw / 2 + (W - f bw) / 2 - width / 2.
    EXPECT_EQ(legendX(l, 2400, 500), 826 + 374 - 250);
    // Where the picture reaches the page's bottom the legend is lifted onto the page.
    const Layout tall = layoutFor(2400, 3200, kCourtWidth, kCourtHeight);
    EXPECT_EQ(legendTop(tall, 3200, 60), 3200 - 60);
}

TEST(ShotPageLayout, MarksAroundTheirPointsInPicturePixels) {
    const Layout l = layoutFor(2400, 3200, kCourtWidth, kCourtHeight);
    // A made mark is 4 f across, a missed one 2 f each way.
    EXPECT_EQ(madeMark(l, 57, 77),
              (Box{15 * 55 + 315, 15 * 75 + 213, 15 * 59 + 315, 15 * 79 + 213}));
    const auto missed = missedMark(l, 10, 20);
    EXPECT_EQ(missed[0], (Box{15 * 9 + 315, 15 * 19 + 213, 15 * 11 + 315, 15 * 21 + 213}));
    EXPECT_EQ(missed[1], (Box{15 * 9 + 315, 15 * 21 + 213, 15 * 11 + 315, 15 * 19 + 213}));
}

}  // namespace
