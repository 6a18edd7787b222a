#include "analysis/shot_chart.h"

#include <QPainter>
#include <QRect>

#include "app/pictures/bitmap_ids.h"
#include "app/pictures/pictures.h"

namespace {

constexpr int kDiscRadius = 3;
constexpr int kCrossArm = 2;

void drawMade(QPainter& painter, const std::vector<ShotPoint>& points, PeriodRange periods) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(shot_chart::kMadeFill);
    for (const ShotPoint& p : points) {
        if (periods.contains(p.period)) {
            // The disc's box runs from (x - 3, y - 3) to (x + 3, y + 3), the far edges left
            // out as the classic ellipse leaves them.
            painter.drawEllipse(
                QRect(p.x - kDiscRadius, p.y - kDiscRadius, 2 * kDiscRadius, 2 * kDiscRadius));
        }
    }
}

void drawMissed(QPainter& painter, const std::vector<ShotPoint>& points, PeriodRange periods) {
    painter.setPen(QPen(shot_chart::kMissedPen, 1));
    painter.setBrush(Qt::NoBrush);
    for (const ShotPoint& p : points) {
        if (periods.contains(p.period)) {
            painter.drawLine(p.x - kCrossArm, p.y - kCrossArm, p.x + kCrossArm, p.y + kCrossArm);
            painter.drawLine(p.x - kCrossArm, p.y + kCrossArm, p.x + kCrossArm, p.y - kCrossArm);
        }
    }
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
