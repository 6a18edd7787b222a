// The pictures installed beside the program: the default wallpaper and the logos, each a
// 256-colour BMP file whose colour table the program fades.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>

namespace {

QString companionPath(const char* name) {
    return QDir(QStringLiteral(HOOPSY_RUNTIME_DIR)).filePath(QString::fromLatin1(name));
}

// Bits a pixel, from the file's own header, so the file is checked as written.
int bitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) {
        return -1;
    }
    return static_cast<uchar>(header[28]) | static_cast<uchar>(header[29]) << 8;
}

struct Companion {
    const char* name;
    int width;
    int height;
};

constexpr Companion kCompanions[] = {
    {"logo.bmp", 160, 120},
    {"default.bmp", 100, 100},
    {"logoone.bmp", 100, 100},
    {"logotwo.bmp", 100, 100},
};

TEST(CompanionPictures, AreEightBitIndexedFilesBesideTheProgram) {
    for (const Companion& companion : kCompanions) {
        SCOPED_TRACE(companion.name);
        QString path = companionPath(companion.name);
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(bitsPerPixel(path), 8);
        QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_GT(image.colorCount(), 16);
        EXPECT_LE(image.colorCount(), 256);
        EXPECT_EQ(image.size(), QSize(companion.width, companion.height));
    }
}

TEST(CompanionPictures, LogosStandOnWhiteSoThatFadingLightensThemToThePage) {
    for (const char* name : {"default.bmp", "logoone.bmp", "logotwo.bmp"}) {
        SCOPED_TRACE(name);
        QImage logo(companionPath(name));
        for (QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99)}) {
            EXPECT_EQ(logo.pixel(corner), qRgb(255, 255, 255));
        }
    }
}

TEST(CompanionPictures, TheSampleLogosAreDistinctDesigns) {
    QImage one(companionPath("logoone.bmp"));
    QImage two(companionPath("logotwo.bmp"));
    QImage neutral(companionPath("default.bmp"));
    EXPECT_NE(one.convertToFormat(QImage::Format_RGB32), two.convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(one.convertToFormat(QImage::Format_RGB32),
              neutral.convertToFormat(QImage::Format_RGB32));
}

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Summed difference between column a and column b (or rows, when across is false).
long long lineDifference(const QImage& image, int a, int b, bool columns) {
    long long sum = 0;
    int length = columns ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        sum += columns ? difference(image.pixel(a, i), image.pixel(b, i))
                       : difference(image.pixel(i, a), image.pixel(i, b));
    }
    return sum;
}

// Where one tile meets the next the step is no harsher than between neighbours inside it.
TEST(CompanionPictures, TheWallpaperTilesWithoutASeam) {
    QImage tile = QImage(companionPath("logo.bmp")).convertToFormat(QImage::Format_RGB32);
    for (bool columns : {true, false}) {
        SCOPED_TRACE(columns ? "left and right edges" : "top and bottom edges");
        int extent = columns ? tile.width() : tile.height();
        long long harshestInside = 0;
        for (int i = 0; i + 1 < extent; ++i) {
            harshestInside = std::max(harshestInside, lineDifference(tile, i, i + 1, columns));
        }
        EXPECT_LE(lineDifference(tile, extent - 1, 0, columns), harshestInside);
    }
}

}  // namespace
