#include "desktop/pictures/picture_background.h"

#include <algorithm>
#include <cmath>

namespace {

// A pixel this far from the background (the largest of its channel differences) is all picture.
constexpr int kOpaqueDistance = 160;
constexpr int kChannelMax = 255;

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

double opacity(QRgb pixel, QRgb background) {
    return std::min(1.0, double(distance(pixel, background)) / kOpaqueDistance);
}

// The picture's own channel under a pixel blended as alpha * own + (1 - alpha) * background.
int unblended(int pixel, int background, double alpha) {
    const double own = (pixel - (1.0 - alpha) * background) / alpha;
    return std::clamp(static_cast<int>(std::lround(own)), 0, kChannelMax);
}

template <typename PixelOf>
QImage mapped(const QImage& picture, PixelOf pixelOf) {
    if (picture.isNull()) {
        return picture;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = source.pixel(0, 0);
    QImage out(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            row[x] = pixelOf(in[x], background);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage withoutBackground(const QImage& picture) {
    return mapped(picture, [](QRgb pixel, QRgb background) -> QRgb {
        const double alpha = opacity(pixel, background);
        if (alpha <= 0) {
            return qRgba(0, 0, 0, 0);
        }
        return qRgba(unblended(qRed(pixel), qRed(background), alpha),
                     unblended(qGreen(pixel), qGreen(background), alpha),
                     unblended(qBlue(pixel), qBlue(background), alpha),
                     static_cast<int>(std::lround(alpha * kChannelMax)));
    });
}

QImage inkedMarks(const QImage& picture, const QColor& ink) {
    const QRgb colour = ink.rgb();
    return mapped(picture, [colour](QRgb pixel, QRgb background) -> QRgb {
        return qRgba(qRed(colour), qGreen(colour), qBlue(colour),
                     static_cast<int>(std::lround(opacity(pixel, background) * kChannelMax)));
    });
}
