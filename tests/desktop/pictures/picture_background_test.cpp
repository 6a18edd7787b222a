// Pictures lifted off the desktop grey they were drawn on: the grey goes, the picture stays.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "desktop/pictures/picture_background.h"

namespace {

const QRgb kGrey = qRgb(239, 239, 239);
const QRgb kOrange = qRgb(230, 110, 30);

// A 9 x 9 grey square with an orange 3 x 3 middle and one pixel half orange, half grey.
QImage ballOnGrey() {
    QImage picture(9, 9, QImage::Format_RGB32);
    picture.fill(kGrey);
    for (int y = 3; y < 6; ++y) {
        for (int x = 3; x < 6; ++x) {
            picture.setPixel(x, y, kOrange);
        }
    }
    picture.setPixel(2, 4, qRgb((230 + 239) / 2, (110 + 239) / 2, (30 + 239) / 2));
    return picture;
}

TEST(WithoutBackground, GreyGoesThePictureStaysAndEdgesBlendIntoAnyWindow) {
    const QImage lifted = withoutBackground(ballOnGrey()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(lifted.pixel(0, 0)), 0);
    EXPECT_EQ(lifted.pixel(4, 4), kOrange | 0xff000000);
    const QRgb edge = lifted.pixel(2, 4);
    EXPECT_GT(qAlpha(edge), 0);
    EXPECT_LT(qAlpha(edge), 255);
    // Over the grey it came from, the picture looks as it did.
    QImage onGrey(9, 9, QImage::Format_RGB32);
    onGrey.fill(kGrey);
    QPainter(&onGrey).drawImage(0, 0, withoutBackground(ballOnGrey()));
    for (const QPoint at : {QPoint(0, 0), QPoint(4, 4), QPoint(2, 4)}) {
        const QColor was = ballOnGrey().pixelColor(at);
        const QColor now = onGrey.pixelColor(at);
        EXPECT_NEAR(now.red(), was.red(), 2) << at.x();
        EXPECT_NEAR(now.green(), was.green(), 2) << at.x();
        EXPECT_NEAR(now.blue(), was.blue(), 2) << at.x();
    }
}

TEST(InkedMarks, MarksTakeTheInkAndTheGreyGoes) {
    const QImage inked =
        inkedMarks(ballOnGrey(), QColor(Qt::white)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(inked.pixel(0, 0)), 0);
    EXPECT_EQ(inked.pixel(4, 4), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(inkedMarks(QImage(), Qt::white).isNull());
}

}  // namespace
