// The built-in pictures: every id of the catalogue is a resource of the right size, indexed
// with a colour table the program can fade in place.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "desktop/pictures/bitmap_ids.h"

namespace {

QImage builtIn(int id) {
    return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
}

struct CatalogueEntry {
    int id;
    int width;
    int height;
    int maxColours;
};

constexpr int kDigitColours = 16;
constexpr int kFullColours = 256;
constexpr int kPrintColours = 2;

std::vector<CatalogueEntry> catalogue() {
    std::vector<CatalogueEntry> entries;
    for (int d = 0; d < 10; ++d) {
        entries.push_back({bitmap_id::kDigitZero + d, 24, 30, kDigitColours});
    }
    entries.push_back({bitmap_id::kArrowUp, 14, 9, kDigitColours});
    entries.push_back({bitmap_id::kArrowDown, 14, 9, kDigitColours});
    entries.push_back({bitmap_id::kBasketball, 46, 44, kFullColours});
    entries.push_back({bitmap_id::kFullCourt, 466, 233, kFullColours});
    for (int arc = 0; arc < 3; ++arc) {
        entries.push_back({uprightCourtId(static_cast<ThreePointArc>(arc)), court_picture::kWidth,
                           court_picture::kHeight, kFullColours});
        entries.push_back({uprightCourtId(static_cast<ThreePointArc>(arc), true),
                           court_picture::kWidth, court_picture::kHeight, kPrintColours});
    }
    return entries;
}

TEST(BuiltInPictures, EveryCatalogueIdLoadsIndexedAtItsSize) {
    for (const CatalogueEntry& entry : catalogue()) {
        SCOPED_TRACE(entry.id);
        QImage image = builtIn(entry.id);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), entry.width);
        EXPECT_EQ(image.height(), entry.height);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_GT(image.colorCount(), 0);
        EXPECT_LE(image.colorCount(), entry.maxColours);
    }
}

TEST(BuiltInPictures, PicturesOfManyShadesUseAFullPalette) {
    for (int id : {bitmap_id::kBasketball, bitmap_id::kFullCourt, bitmap_id::kCourtProArc}) {
        SCOPED_TRACE(id);
        EXPECT_GT(builtIn(id).colorCount(), 64);
    }
}

TEST(BuiltInPictures, IdsOutsideTheCatalogueAreNotResources) {
    for (int id : {999, 1010, 1116, 1154, 1174}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(builtIn(id).isNull());
    }
}

int litPixels(const QImage& digit) {
    int lit = 0;
    for (int y = 0; y < digit.height(); ++y) {
        for (int x = 0; x < digit.width(); ++x) {
            lit += qGray(digit.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return lit;
}

TEST(BuiltInPictures, DigitsAreLightDotsOnBlackAndAllDiffer) {
    std::vector<QImage> digits;
    for (int d = 0; d < 10; ++d) {
        digits.push_back(builtIn(bitmap_id::kDigitZero + d).convertToFormat(QImage::Format_RGB32));
    }
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        const QImage& digit = digits[static_cast<std::size_t>(d)];
        for (QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 29), QPoint(23, 29)}) {
            EXPECT_LT(qGray(digit.pixel(corner)), 24);
        }
        EXPECT_GT(litPixels(digit), 40);
        for (int other = d + 1; other < 10; ++other) {
            EXPECT_NE(digit, digits[static_cast<std::size_t>(other)]) << "digit " << other;
        }
    }
    // Eight lights more lamps than one.
    EXPECT_GT(litPixels(digits[8]), litPixels(digits[1]) * 3 / 2);
}

TEST(BuiltInPictures, ArrowsPointUpAndDownAsMirrorImages) {
    QImage up = builtIn(bitmap_id::kArrowUp).convertToFormat(QImage::Format_RGB32);
    QImage down = builtIn(bitmap_id::kArrowDown).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(up.mirrored(false, true), down);
    auto darkInRow = [&up](int y) {
        int dark = 0;
        for (int x = 0; x < up.width(); ++x) {
            dark += qGray(up.pixel(x, y)) < 100 ? 1 : 0;
        }
        return dark;
    };
    // The up arrow is broad at its foot and narrow at its tip.
    EXPECT_GT(darkInRow(6), darkInRow(2) + 4);
}

}  // namespace
