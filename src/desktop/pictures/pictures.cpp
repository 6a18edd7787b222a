#include "desktop/pictures/pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/window_settings.h"
#include "desktop/platform/platform.h"

namespace {

constexpr int kMaxFade = 100;
constexpr int kFullIntensity = 255;
// Far above any picture the program shows, and the most Qt reads anyway.
constexpr std::size_t kMaxBitmapFileSize = 256 * 1024 * 1024;

// The largest picture read: a side a picture place can measure, and more pixels than any logo or
// wallpaper place shows. Larger ones are refused from their header, before a pixel is decoded.
constexpr int kMaxPictureSide = 32767;
constexpr qint64 kMaxPicturePixels = 16'000'000;

bool acceptableSize(const QSize& size) {
    return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
           static_cast<qint64>(size.width()) * size.height() <= kMaxPicturePixels;
}

// Decodes a BMP whose header gives an acceptable size; dib is left as it is otherwise.
bool decodeBitmap(QImageReader& reader, QImage& dib) {
    QImage loaded;
    if (!acceptableSize(reader.size()) || !reader.read(&loaded) || !acceptableSize(loaded.size())) {
        return false;
    }
    dib = loaded;
    return true;
}

// Without an owner the message goes over the window the user works in. Right after a file
// chooser closes no window is active yet, so a picture chosen there names its owner.
void showLoadFailure(QWidget* owner, const QString& text) {
    platform().messageBox(owner ? owner : QApplication::activeWindow(), text,
                          QString(kApplicationName), MessageButtons::Ok, MessageIcon::Exclamation);
}

bool loadResource(const QString& path, QImage& dib) {
    QImageReader reader(path, "BMP");
    return decodeBitmap(reader, dib);
}

int fadedComponent(int c, int add) {
    return c < kFullIntensity - add ? c + add : kFullIntensity;
}

void drawTiles(QPainter& painter, const QRect& client, const QImage& picture) {
    const int w = picture.width();
    const int h = picture.height();
    int x = 0;
    int y = 0;
    while (y < client.height()) {
        painter.drawImage(client.topLeft() + QPoint(x, y), picture);
        x += w;
        if (x >= client.width()) {
            y += h;
            x = 0;
        }
    }
}

void drawCentred(QPainter& painter, const QRect& client, const QImage& picture) {
    const int w = picture.width();
    const int h = picture.height();
    const QPoint at(client.width() / 2 - w / 2, client.height() / 2 - h / 2);
    // An odd width or height loses its last column or row.
    painter.drawImage(client.topLeft() + at, picture, QRect(0, 0, 2 * (w / 2), 2 * (h / 2)));
}

}  // namespace

QString bitmapResourcePath(int id) {
    return QStringLiteral(":/bitmaps/%1.bmp").arg(id);
}

bool readDibFile(const QString& fileName, QImage& dib) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (fileName.isEmpty() || !file_io::readFile(QFile::encodeName(fileName).toStdString(), bytes,
                                                 error, {kMaxBitmapFileSize, "bitmap file"})) {
        return false;
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    return decodeBitmap(reader, dib);
}

bool LoadDibFile(const QString& fileName, QImage& dib, QWidget* owner) {
    if (!readDibFile(fileName, dib)) {
        showLoadFailure(
            owner,
            QCoreApplication::translate("Pictures", "Cannot open bitmap file, %1").arg(fileName));
        return false;
    }
    return true;
}

bool LoadDibResource(int id, QImage& dib) {
    if (!loadResource(bitmapResourcePath(id), dib)) {
        showLoadFailure(nullptr,
                        QCoreApplication::translate("Pictures", "Cannot access bitmap resource"));
        return false;
    }
    return true;
}

void FadeColorTable(QImage& dib, int fadePercent) {
    // A team file may hold any fade; the picture is drawn with the nearest one in range.
    const int add = std::clamp(fadePercent, 0, kMaxFade) * kFullIntensity / kMaxFade;
    for (int i = 0; i < dib.colorCount(); ++i) {
        const QRgb c = dib.color(i);
        dib.setColor(i, qRgb(fadedComponent(qRed(c), add), fadedComponent(qGreen(c), add),
                             fadedComponent(qBlue(c), add)));
    }
}

void FadeColorTableToDark(QImage& dib, int fadePercent, const QColor& paper) {
    if (dib.colorCount() == 0) {
        return;
    }
    // Lightening saturates at white, so a fade takes most colours all the way; toward dark
    // paper the picture keeps half the share of its difference the fade leaves, to look as faint.
    const int keep = (kMaxFade - std::clamp(fadePercent, 0, kMaxFade)) / 2;
    const auto toward = [keep](int c, int target) {
        return target + (c - target) * keep / kMaxFade;
    };
    const int background = dib.pixelIndex(0, 0);
    for (int i = 0; i < dib.colorCount(); ++i) {
        const QRgb c = i == background ? paper.rgb() : dib.color(i);
        dib.setColor(i, qRgb(toward(qRed(c), paper.red()), toward(qGreen(c), paper.green()),
                             toward(qBlue(c), paper.blue())));
    }
}

void DrawWallpaper(QPainter& painter, const QRect& client, const ImageSet& image,
                   WallpaperMode mode) {
    const QImage& picture = image.bitmap;
    if (picture.isNull() || client.isEmpty()) {
        return;
    }
    switch (mode) {
        case WallpaperMode::kFit:
            // Smoothed, so a small picture stretched over a large window does not look blocky.
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(client, picture, picture.rect());
            painter.restore();
            break;
        case WallpaperMode::kCenter:
            drawCentred(painter, client, picture);
            break;
        default:
            drawTiles(painter, client, picture);
            break;
    }
}
