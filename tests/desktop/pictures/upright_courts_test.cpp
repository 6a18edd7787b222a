// The six upright courts share one coordinate system: the basket shots refer to is drawn at
// (57, 3) in each, and the screen pictures and their print twins have the same line pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <cmath>

#include "desktop/pictures/bitmap_ids.h"

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr int kFarBasketY = court_picture::kHeight - 1 - court_picture::kBasketY;

QImage court(int arc, bool forPrint) {
    return QImage(QStringLiteral(":/bitmaps/%1.bmp")
                      .arg(uprightCourtId(static_cast<ThreePointArc>(arc), forPrint)))
        .convertToFormat(QImage::Format_RGB32);
}

bool nearABasket(int x, int y) {
    for (int basketY : {court_picture::kBasketY, kFarBasketY}) {
        if (std::hypot(x - court_picture::kBasketX, y - basketY) < 3.0) {
            return true;
        }
    }
    return false;
}

class UprightCourt : public ::testing::TestWithParam<int> {};

// The rim is a ring round the basket's pixel, in one colour, the basket itself open.
TEST_P(UprightCourt, RimIsARingRoundTheBasketPixel) {
    for (bool forPrint : {false, true}) {
        SCOPED_TRACE(forPrint ? "print" : "screen");
        QImage picture = court(GetParam(), forPrint);
        for (int basketY : {court_picture::kBasketY, kFarBasketY}) {
            SCOPED_TRACE(basketY);
            QPoint basket(court_picture::kBasketX, basketY);
            QRgb rim = picture.pixel(basket + QPoint(2, 0));
            for (QPoint ring : {QPoint(-2, 0), QPoint(0, -2), QPoint(0, 2), QPoint(2, 1),
                                QPoint(-1, -2), QPoint(1, 2)}) {
                EXPECT_EQ(picture.pixel(basket + ring), rim);
            }
            for (QPoint inside : {QPoint(0, 0), QPoint(1, 0), QPoint(0, -1), QPoint(-1, 1)}) {
                EXPECT_NE(picture.pixel(basket + inside), rim);
            }
            if (forPrint) {
                EXPECT_EQ(rim, kBlack);
            } else {
                EXPECT_GT(qRed(rim), qBlue(rim) + 100);  // an orange rim
            }
        }
    }
}

TEST_P(UprightCourt, ScreenAndPrintTwinsShareEveryLinePixel) {
    QImage screen = court(GetParam(), false);
    QImage print = court(GetParam(), true);
    int lines = 0;
    for (int y = 0; y < print.height(); ++y) {
        for (int x = 0; x < print.width(); ++x) {
            if (nearABasket(x, y)) {
                continue;
            }
            bool printed = print.pixel(x, y) == kBlack;
            EXPECT_EQ(screen.pixel(x, y) == kBlack, printed) << x << "," << y;
            lines += printed ? 1 : 0;
        }
    }
    EXPECT_GT(lines, 1000);
}

TEST_P(UprightCourt, PrintTwinIsBlackOnWhite) {
    QImage print = court(GetParam(), true);
    for (int y = 0; y < print.height(); ++y) {
        for (int x = 0; x < print.width(); ++x) {
            QRgb p = print.pixel(x, y);
            ASSERT_TRUE(p == kBlack || p == 0xFFFFFFFFu) << x << "," << y;
        }
    }
}

// The court lies with its long axis down the picture, mirrored about the basket's column
// and about the half-court line, so a point keeps its meaning at either end.
TEST_P(UprightCourt, CourtIsSymmetricAboutTheBasketsAndTheHalfCourtLine) {
    QImage print = court(GetParam(), true);
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < print.height(); ++y) {
        for (int d = 0; d <= court_picture::kBasketX; ++d) {
            bool left = print.pixel(court_picture::kBasketX - d, y) == kBlack;
            bool right = print.pixel(court_picture::kBasketX + d, y) == kBlack;
            bool far = print.pixel(court_picture::kBasketX - d, print.height() - 1 - y) == kBlack;
            compared += left ? 1 : 0;
            differing += (left != right ? 1 : 0) + (left != far ? 1 : 0);
        }
    }
    EXPECT_LE(differing, compared / 50) << "of " << compared;
}

TEST_P(UprightCourt, BoundaryAndHalfCourtLineSitOnTheirRows) {
    QImage print = court(GetParam(), true);
    int sideline = 2 * court_picture::kBasketX;
    int middle = (court_picture::kHeight - 1) / 2;
    for (int x = 0; x <= sideline; ++x) {
        EXPECT_EQ(print.pixel(x, 0), kBlack) << x;
        EXPECT_EQ(print.pixel(x, court_picture::kHeight - 1), kBlack) << x;
        EXPECT_EQ(print.pixel(x, middle), kBlack) << x;
    }
    for (int y = 0; y < court_picture::kHeight; ++y) {
        EXPECT_EQ(print.pixel(0, y), kBlack) << y;
        EXPECT_EQ(print.pixel(sideline, y), kBlack) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(ArcSettings, UprightCourt, ::testing::Values(0, 1, 2));

bool inkNear(const QImage& print, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
        if (print.pixel(x + dx, y) == kBlack) {
            return true;
        }
    }
    return false;
}

// Along the row 10 below the basket's (4.3 feet out), the college arc passes some 44 pixels
// to either side of the basket and the wider pro arc's straight part 50 pixels; the court
// without an arc has neither. A setting from a hand-edited file other than 0 or 1 shows pro.
TEST(UprightCourts, EachArcSettingShowsItsOwnThreePointLine) {
    struct Case {
        int arc;
        bool college;
        bool pro;
    };
    const int row = court_picture::kBasketY + 10;
    const int collegeOffset = 44;
    const int proOffset = 50;
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                   Case{7, false, true}, Case{-1, false, true}}) {
        SCOPED_TRACE(c.arc);
        for (bool forPrint : {true, false}) {
            QImage picture = court(c.arc, forPrint);
            for (int side : {-1, 1}) {
                EXPECT_EQ(inkNear(picture, court_picture::kBasketX + side * collegeOffset, row),
                          c.college);
                EXPECT_EQ(inkNear(picture, court_picture::kBasketX + side * proOffset, row), c.pro);
            }
        }
    }
}

}  // namespace
