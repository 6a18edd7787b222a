#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/t_static256.h"
#include "support/fifo_unblocker.h"
#include "support/shell_fixture.h"

namespace {

constexpr QRgb kBackground = 0xff102030;
constexpr QRgb kBody = 0xffc08040;
constexpr QRgb kCorner = 0xffff0000;  // top-left pixel of every copy of the picture
constexpr QRgb kLast = 0xff00ff00;    // bottom-right pixel

// A picture whose corners show where each copy of it landed.
QImage markedPicture(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(kBody);
    picture.setPixel(0, 0, kCorner);
    picture.setPixel(w - 1, h - 1, kLast);
    return picture;
}

QImage paintWallpaper(const QImage& picture, int mode, QSize client = QSize(250, 130)) {
    QImage target(client, QImage::Format_RGB32);
    target.fill(kBackground);
    QPainter painter(&target);
    ImageSet image;
    image.setDib(nullptr, picture);
    DrawWallpaper(painter, target.rect(), image, static_cast<WallpaperMode>(mode));
    return target;
}

int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// A two-colour BMP declaring width x height, with dataBytes of pixel rows (fewer than it
// declares, as a hostile file has).
QByteArray monoBitmap(std::int32_t width, std::int32_t height, int dataBytes) {
    constexpr int kHeaders = 14 + 40;
    constexpr int kPalette = 2 * 4;
    QByteArray b;
    const auto u16 = [&b](int v) {
        b.append(static_cast<char>(v & 0xff)).append(static_cast<char>((v >> 8) & 0xff));
    };
    const auto u32 = [&](std::int64_t v) {
        u16(static_cast<int>(v & 0xffff));
        u16(static_cast<int>((v >> 16) & 0xffff));
    };
    b.append("BM");
    u32(kHeaders + kPalette + dataBytes);
    u32(0);
    u32(kHeaders + kPalette);
    u32(40);
    u32(width);
    u32(height);
    u16(1);  // planes
    u16(1);  // bits per pixel
    u32(0);  // no compression
    u32(dataBytes);
    u32(2835);
    u32(2835);
    u32(2);
    u32(0);
    b.append("\0\0\0\0\xff\xff\xff\0", kPalette);
    b.append(QByteArray(dataBytes, '\x55'));
    return b;
}

}  // namespace

using PicturesTest = ShellTest;

// A picture larger than any picture place shows is refused from its header, before its pixels
// are decoded or drawn: the place shows nothing, as for any unreadable picture.
TEST_F(PicturesTest, OversizedPicturesAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::int32_t width;
        std::int32_t height;
        int dataBytes;
        bool read;
    };
    const Case cases[] = {
        {"1,048,579 x 2 in 162 bytes", 1048579, 2, 100, false},
        {"taller than 32,767", 8, 32768, 32768 * 4, false},
        {"over 16 million pixels", 4001, 4001, 4001 * 504, false},
        {"32,767 wide, one row", 32767, 1, 4096, true},
        {"4000 x 4000", 4000, 4000, 4000 * 500, true},
    };
    for (const Case& c : cases) {
        const QString path = startupFile(QStringLiteral("big.bmp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(monoBitmap(c.width, c.height, c.dataBytes));
        file.close();
        QImage dib;
        EXPECT_EQ(readDibFile(path, dib), c.read) << c.what;
        EXPECT_EQ(dib.isNull(), !c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(dib.size(), QSize(c.width, c.height)) << c.what;
        }
    }
}

TEST(DrawWallpaper, TilesWholePicturesClippedAtTheRightAndBottom) {
    QImage out = paintWallpaper(markedPicture(100, 60), 1);
    for (int x : {0, 100, 200}) {
        for (int y : {0, 60, 120}) {
            EXPECT_EQ(out.pixel(x, y), kCorner) << x << "," << y;
        }
    }
    EXPECT_EQ(countPixels(out, kCorner), 9);
    EXPECT_EQ(countPixels(out, kBackground), 0);
    // Only the tiles that fit whole show their last pixel.
    EXPECT_EQ(out.pixel(99, 59), kLast);
    EXPECT_EQ(out.pixel(199, 119), kLast);
    EXPECT_EQ(countPixels(out, kLast), 4);
}

TEST(DrawWallpaper, ModesOutsideTheRangeTile) {
    for (int mode : {-1, 3, 7}) {
        EXPECT_EQ(paintWallpaper(markedPicture(100, 60), mode),
                  paintWallpaper(markedPicture(100, 60), 1))
            << mode;
    }
}

TEST(DrawWallpaper, CentresOnTheErasedBackground) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{100, 60}, Case{101, 61}}) {
        QImage out = paintWallpaper(markedPicture(c.w, c.h), 2);
        EXPECT_EQ(out.pixel(75, 35), kCorner) << c.w;
        EXPECT_EQ(out.pixel(74, 35), kBackground);
        EXPECT_EQ(out.pixel(75, 34), kBackground);
        // Drawn 100 x 60 in both cases: an odd picture loses its last column and row.
        EXPECT_EQ(out.pixel(174, 94), c.w == 100 ? kLast : kBody);
        EXPECT_EQ(out.pixel(175, 94), kBackground);
        EXPECT_EQ(out.pixel(174, 95), kBackground);
        EXPECT_EQ(countPixels(out, kBackground), 250 * 130 - 100 * 60);
    }
}

TEST(DrawWallpaper, FitFillsTheWholeClientWhateverTheProportions) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(kBody);
    QImage out = paintWallpaper(picture, 0);
    EXPECT_EQ(countPixels(out, kBody), 250 * 130);
}

TEST(DrawWallpaper, NoPictureLeavesTheBackground) {
    EXPECT_EQ(countPixels(paintWallpaper(QImage(), 1), kBackground), 250 * 130);
}

TEST(DrawWallpaper, DrawsAnIndexedPictureInItsColours) {
    QImage out = paintWallpaper(indexedPicture(100, 60, kBody), 2);
    EXPECT_EQ(out.pixel(75, 35), kBody);
}

// The image set keeps the DIB with its colour table, for fading, and draws a copy converted
// once into the painter's own format, in the same colours.
TEST(ImageSet, KeepsThePaletteDibAndDrawsAConvertedCopy) {
    QImage dib = indexedPicture(6, 4, kBody);
    dib.setPixel(2, 1, 1);
    dib.setColor(1, kCorner);
    ImageSet image;
    image.setDib(nullptr, dib);
    EXPECT_EQ(image.dib.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.dib.colorCount(), dib.colorCount());
    EXPECT_EQ(image.bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.bitmap, dib.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(displayBitmap(image.bitmap).constBits(), image.bitmap.constBits());  // no copy
    QImage withAlpha(3, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(10, 20, 30, 128));
    EXPECT_EQ(displayBitmap(withAlpha).format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(displayBitmap(QImage()).isNull());
}

TEST(FadeColorTable, LightensEveryEntryByThePercentage) {
    struct Case {
        int fade;
        int add;
    };
    const int components[] = {0, 100, 128, 200, 243, 254, 255};
    for (Case c : {Case{0, 0}, Case{5, 12}, Case{50, 127}, Case{100, 255}}) {
        QImage dib(1, 1, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int v : components) {
            table << qRgb(v, v / 2, 255 - v);
        }
        dib.setColorTable(table);
        FadeColorTable(dib, c.fade);
        for (int i = 0; i < table.size(); ++i) {
            auto faded = [&](int v) { return std::min(v + c.add, 255); };
            const int v = components[i];
            EXPECT_EQ(dib.color(i), qRgb(faded(v), faded(v / 2), faded(255 - v)))
                << "fade " << c.fade << " entry " << i;
        }
    }
}

// A fade outside 0..100, as a hand-made team file may hold, is drawn as the nearest end of
// the range; the colours never wrap.
TEST(FadeColorTable, FadeOutsideItsRangeIsClamped) {
    struct Case {
        int fade;
        QRgb expected;
    };
    for (Case c : {Case{-50, qRgb(50, 120, 200)}, Case{-32768, qRgb(50, 120, 200)},
                   Case{150, qRgb(255, 255, 255)}, Case{32767, qRgb(255, 255, 255)}}) {
        QImage dib(1, 1, QImage::Format_Indexed8);
        dib.setColorTable({qRgb(50, 120, 200)});
        FadeColorTable(dib, c.fade);
        EXPECT_EQ(dib.color(0), c.expected) << c.fade;
    }
}

TEST(FadeColorTable, LeavesATrueColourPictureUnchanged) {
    QImage dib(4, 4, QImage::Format_RGB32);
    dib.fill(kBody);
    const QImage before = dib;
    FadeColorTable(dib, 50);
    EXPECT_EQ(dib, before);
}

// On dark paper a logo behind the sheet's light text: its background entry is the paper, every
// other colour keeps half the share of its difference from the paper the fade leaves.
TEST(FadeColorTableToDark, TheBackgroundBecomesThePaperAndColoursMoveTowardIt) {
    const QColor paper(42, 42, 42);
    struct Case {
        int fade;
        QRgb expected;  // of the colour (242, 142, 42)
    };
    for (Case c : {Case{0, qRgb(142, 92, 42)}, Case{80, qRgb(62, 52, 42)},
                   Case{100, qRgb(42, 42, 42)}, Case{150, qRgb(42, 42, 42)}}) {
        QImage dib(2, 1, QImage::Format_Indexed8);
        dib.setColorTable({qRgb(255, 255, 255), qRgb(242, 142, 42)});
        dib.setPixel(0, 0, 0);
        dib.setPixel(1, 0, 1);
        FadeColorTableToDark(dib, c.fade, paper);
        EXPECT_EQ(dib.color(0), paper.rgb()) << c.fade;
        EXPECT_EQ(dib.color(1), c.expected) << c.fade;
    }
}

TEST_F(PicturesTest, LoadDibFileKeepsA256ColourPictureIndexed) {
    const QString path = writeBitmap(QStringLiteral("logo.bmp"), 20, 10, kBody);
    QImage dib;
    ASSERT_TRUE(LoadDibFile(path, dib));
    EXPECT_EQ(dib.format(), QImage::Format_Indexed8);
    EXPECT_EQ(dib.size(), QSize(20, 10));
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(PicturesTest, LoadFailuresShowTheirMessagesAndKeepThePicture) {
    const QImage previous = indexedPicture(3, 3, kBody);
    QImage dib = previous;
    const QString missing = startupFile(QStringLiteral("missing.bmp"));
    EXPECT_FALSE(LoadDibFile(missing, dib));
    const QString notBitmap = startupFile(QStringLiteral("hoopsy.ini"));
    writeSettings(QStringLiteral("not a picture"));
    EXPECT_FALSE(LoadDibFile(notBitmap, dib));
    EXPECT_FALSE(LoadDibResource(4242, dib));
    EXPECT_EQ(dib, previous);

    ASSERT_EQ(scripted.messages.size(), 3u);
    EXPECT_EQ(scripted.messages[0].text, "Cannot open bitmap file, " + missing);
    EXPECT_EQ(scripted.messages[1].text, "Cannot open bitmap file, " + notBitmap);
    EXPECT_EQ(scripted.messages[2].text, "Cannot access bitmap resource");
    for (const auto& m : scripted.messages) {
        EXPECT_EQ(m.caption, "Corvane Basketball Hoopsheet");
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

// A bitmap path naming a FIFO (or a folder) is refused at once: nothing waits for a writer.
TEST_F(PicturesTest, LoadDibFileOpensOnlyRegularFiles) {
    const QString fifo = startupFile(QStringLiteral("fifo.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = startupFile(QStringLiteral("folder.bmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {fifo, folder}) {
        scripted.messages.clear();
        FifoUnblocker unblocker(QFile::encodeName(fifo).toStdString());
        QImage dib;
        EXPECT_FALSE(LoadDibFile(path, dib)) << path.toStdString();
        EXPECT_FALSE(readDibFile(path, dib)) << path.toStdString();
        EXPECT_FALSE(unblocker.neededToUnblock()) << path.toStdString();
        EXPECT_EQ(scripted.messageTexts(), QStringList{"Cannot open bitmap file, " + path});
    }
}

TEST_F(PicturesTest, Static256KeepsItsPictureWhenANewOneFails) {
    TStatic256 control;
    ASSERT_TRUE(control.SetBitmapFile(writeBitmap(QStringLiteral("a.bmp"), 8, 6, kBody)));
    EXPECT_FALSE(control.SetBitmapFile(startupFile(QStringLiteral("none.bmp"))));
    EXPECT_FALSE(control.SetBitmap(4242));
    EXPECT_EQ(control.image().width, 8);
    EXPECT_EQ(control.image().height, 6);
    EXPECT_EQ(scripted.messages.size(), 2u);
}

TEST_F(PicturesTest, Static256DrawsNaturalSizeOrStretched) {
    TStatic256 control;
    control.setDib(indexedPicture(8, 6, kBody));
    for (bool stretch : {false, true}) {
        QImage out(40, 30, QImage::Format_RGB32);
        out.fill(kBackground);
        QPainter painter(&out);
        TStatic256::render(painter, out.rect(), control.image(), stretch);
        painter.end();
        EXPECT_EQ(countPixels(out, kBody), stretch ? 40 * 30 : 8 * 6) << stretch;
        EXPECT_EQ(out.pixel(0, 0), kBody);
    }
}
