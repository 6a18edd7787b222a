#include "app_icon.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "basketball.h"

namespace {

// The emblem's geometry, in its own 46-pixel frame, scaled to the icon.
constexpr double kEmblemWidth = 46.0;

// One drawing for every size and for the scalable icon.
void drawIcon(QPainter& painter, double size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / kEmblemWidth;
    painter.scale(scale, scale);
    drawBallShadow(painter, QPointF(24.5, 41.5), 17.0, 3.2, 0.45);
    drawBasketball(painter, QPointF(23.0, 21.5), 19.6);
}

}  // namespace

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIcon(painter, size);
    painter.end();
    return image;
}

QByteArray drawScalableAppIcon() {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kScalableIconSize, kScalableIconSize));
    generator.setViewBox(QRect(0, 0, kScalableIconSize, kScalableIconSize));
    generator.setTitle(QStringLiteral("Basketball Hoopsheet"));
    QPainter painter(&generator);
    drawIcon(painter, kScalableIconSize);
    painter.end();
    return svg;
}
