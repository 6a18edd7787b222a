#include "app_icon.h"

#include <QPainter>

#include "basketball.h"

namespace {

// The emblem's geometry, in its own 46-pixel frame, scaled to the icon.
constexpr double kEmblemWidth = 46.0;

}  // namespace

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / kEmblemWidth;
    painter.scale(scale, scale);
    drawBallShadow(painter, QPointF(24.5, 41.5), 17.0, 3.2, 0.45);
    drawBasketball(painter, QPointF(23.0, 21.5), 19.6);
    painter.end();
    return image;
}
