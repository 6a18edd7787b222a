#include "gui/analysis/shot_chart.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"

namespace {

constexpr int kDiscRadius = 3;
constexpr int kCrossArm = 2;

// A made shot's disc drawn once at the painter's scale, with its centre at (kSpriteCentre,
// kSpriteCentre) of the court's units. Copying it to each shot costs far less than a
// thousand ellipses drawn one by one, and looks the same.
QImage discSprite(const QTransform& scale) {
    constexpr int kSide = 2 * kDiscRadius + 2;
    const QRectF box = scale.mapRect(QRectF(0, 0, kSide, kSide));
    QImage sprite(box.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setTransform(scale);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(shot_chart::kMadeFill);
    painter.drawEllipse(QRect(1, 1, 2 * kDiscRadius, 2 * kDiscRadius));
    return sprite;
}

void drawMade(QPainter& painter, const std::vector<ShotPoint>& points, PeriodRange periods) {
    const QTransform toDevice = painter.transform();
    const QTransform scale = QTransform::fromScale(toDevice.m11(), toDevice.m22());
    const QImage sprite = discSprite(scale);
    // The sprite's top-left corner lies one unit outside the disc's box.
    const QPointF corner(-kDiscRadius - 1, -kDiscRadius - 1);
    painter.save();
    painter.resetTransform();
    for (const ShotPoint& p : points) {
        if (periods.contains(p.period)) {
            const QPointF at = toDevice.map(QPointF(p.x, p.y) + corner);
            painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())), sprite);
        }
    }
    painter.restore();
}

void drawMissed(QPainter& painter, const std::vector<ShotPoint>& points, PeriodRange periods) {
    std::vector<QLine> lines;
    lines.reserve(2 * points.size());
    for (const ShotPoint& p : points) {
        if (periods.contains(p.period)) {
            lines.emplace_back(p.x - kCrossArm, p.y - kCrossArm, p.x + kCrossArm, p.y + kCrossArm);
            lines.emplace_back(p.x - kCrossArm, p.y + kCrossArm, p.x + kCrossArm, p.y - kCrossArm);
        }
    }
    painter.setPen(QPen(shot_chart::kMissedPen, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

}  // namespace

QImage shotChartCourt(int threePointArc, bool forPrint) {
    return QImage(bitmapResourcePath(uprightCourtId(threePointArc, forPrint)));
}

void renderShotChart(QPainter& painter, const QRect& area, const ShotChart& chart) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(area.topLeft());
    painter.scale(static_cast<double>(area.width()) / court_picture::kWidth,
                  static_cast<double>(area.height()) / court_picture::kHeight);
    if (!chart.court.isNull()) {
        painter.drawImage(QRect(0, 0, court_picture::kWidth, court_picture::kHeight), chart.court);
    }
    drawMade(painter, chart.made, chart.periods);
    drawMissed(painter, chart.missed, chart.periods);
    painter.restore();
}
