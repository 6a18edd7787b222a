#include "gui/analysis/shot_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <array>

#include "core/stats/spot_count.h"
#include "core/stats/zone_count.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/widgets/gdi_text.h"

namespace {

constexpr int kScreenDiscReach = 3;
constexpr int kScreenCrossReach = 2;
constexpr int kScreenLabelHeight = 5;
constexpr int kPrintDiscReach = 2;
constexpr int kPrintCrossReach = 1;
constexpr int kPrintCrossPen = 8;
constexpr int kPrintLabelHeight = 4;
const QColor kLabelBack(255, 255, 255, 210);

// A made shot's disc drawn once at the painter's scale, with its centre at (reach + 1,
// reach + 1) of the court's units. Copying it to each spot costs far less than a thousand
// ellipses drawn one by one, and looks the same.
QImage discSprite(const QTransform& scale, int reach) {
    const int side = 2 * reach + 2;
    const QRectF box = scale.mapRect(QRectF(0, 0, side, side));
    QImage sprite(box.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setTransform(scale);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(shot_chart::kMadeFill);
    painter.drawEllipse(QRect(1, 1, 2 * reach, 2 * reach));
    return sprite;
}

void drawSprites(QPainter& painter, const std::vector<QPoint>& spots, int reach) {
    const QTransform toDevice = painter.transform();
    const QTransform scale = QTransform::fromScale(toDevice.m11(), toDevice.m22());
    const QImage sprite = discSprite(scale, reach);
    // The sprite's top-left corner lies one unit outside the disc's box.
    const QPointF corner(-reach - 1, -reach - 1);
    painter.save();
    painter.resetTransform();
    for (const QPoint& p : spots) {
        const QPointF at = toDevice.map(QPointF(p) + corner);
        painter.drawImage(QPoint(qRound(at.x()), qRound(at.y())), sprite);
    }
    painter.restore();
}

void drawEllipses(QPainter& painter, const std::vector<QPoint>& spots, int reach) {
    QPen outline(Qt::black, 1);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(shot_chart::kMadeFill);
    for (const QPoint& p : spots) {
        painter.drawEllipse(QRect(p.x() - reach, p.y() - reach, 2 * reach, 2 * reach));
    }
}

void drawCrosses(QPainter& painter, const std::vector<QPoint>& spots, const ShotMarks& marks) {
    const int r = marks.crossReach;
    std::vector<QLineF> lines;
    lines.reserve(2 * spots.size());
    for (const QPoint& p : spots) {
        lines.emplace_back(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
        lines.emplace_back(p.x() - r, p.y() + r, p.x() + r, p.y() - r);
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (marks.crossPenWidth > 0) {
        // A pen of device units: the strokes are drawn where the chart's transform puts them.
        const QTransform toDevice = painter.transform();
        for (QLineF& l : lines) {
            l = toDevice.map(l);
        }
        painter.resetTransform();
    }
    painter.setPen(QPen(shot_chart::kMissedPen, std::max(1, marks.crossPenWidth)));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.restore();
}

// Where a label goes: right of its mark, else left, above or below it, else at one of its
// corners, the first place that stays on the court and clear of the labels already placed;
// right of it when none is.
QRectF labelBox(const SpotCount& spot, QSizeF size, int gap, const std::vector<QRectF>& placed) {
    const QPointF at(spot.x, spot.y);
    const double halfWidth = size.width() / 2.0;
    const double halfHeight = size.height() / 2.0;
    const double left = -gap - size.width();
    const double above = -gap - size.height();
    const std::array<QPointF, 8> corners = {
        at + QPointF(gap, -halfHeight),  at + QPointF(left, -halfHeight),
        at + QPointF(-halfWidth, above), at + QPointF(-halfWidth, gap),
        at + QPointF(gap, above),        at + QPointF(left, above),
        at + QPointF(gap, gap),          at + QPointF(left, gap),
    };
    const QRectF court(0, 0, court_picture::kWidth, court_picture::kHeight);
    for (const QPointF& corner : corners) {
        const QRectF box(corner, size);
        const bool clear = std::none_of(placed.begin(), placed.end(),
                                        [&](const QRectF& other) { return other.intersects(box); });
        if (court.contains(box) && clear) {
            return box;
        }
    }
    return QRectF(corners[0], size);
}

void drawLabels(QPainter& painter, const std::vector<SpotCount>& spots, const ShotMarks& marks) {
    const QFontMetricsF metrics(painter.font());
    const int gap = std::max(marks.discReach, marks.crossReach) + 1;
    std::vector<QRectF> placed;
    for (const SpotCount& spot : spots) {
        if (spot.attempted() < 2) {
            continue;
        }
        const QString text =
            QString::fromStdString(ZoneCount{spot.made, spot.attempted()}.countText());
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QRectF box = labelBox(spot, size, gap, placed);
        placed.push_back(box);
        painter.fillRect(box, kLabelBack);
        painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
    }
}

void drawMarks(QPainter& painter, const ShotChart& chart, const ShotMarks& marks) {
    const std::vector<SpotCount> spots = spotCounts(chart.made, chart.missed, chart.periods);
    std::vector<QPoint> made;
    std::vector<QPoint> missed;
    for (const SpotCount& s : spots) {
        if (s.made > 0) {
            made.emplace_back(s.x, s.y);
        }
        if (s.missed > 0) {
            missed.emplace_back(s.x, s.y);
        }
    }
    if (marks.discEllipses) {
        drawEllipses(painter, made, marks.discReach);
    } else {
        drawSprites(painter, made, marks.discReach);
    }
    drawCrosses(painter, missed, marks);
    QFont font(arialFace());
    font.setPixelSize(marks.labelHeight);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    drawLabels(painter, spots, marks);
}

}  // namespace

namespace shot_chart {

ShotMarks screenMarks() {
    return {kScreenDiscReach, kScreenCrossReach, 0, false, kScreenLabelHeight};
}

ShotMarks printMarks() {
    return {kPrintDiscReach, kPrintCrossReach, kPrintCrossPen, true, kPrintLabelHeight};
}

}  // namespace shot_chart

QImage shotChartCourt(ThreePointArc threePointArc, bool forPrint) {
    return QImage(bitmapResourcePath(uprightCourtId(threePointArc, forPrint)));
}

void renderShotChart(QPainter& painter, const QRect& area, const ShotChart& chart,
                     const ShotMarks& marks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(area.topLeft());
    painter.scale(static_cast<double>(area.width()) / court_picture::kWidth,
                  static_cast<double>(area.height()) / court_picture::kHeight);
    if (!chart.court.isNull()) {
        painter.drawImage(QRect(0, 0, court_picture::kWidth, court_picture::kHeight), chart.court);
    }
    drawMarks(painter, chart, marks);
    painter.restore();
}
