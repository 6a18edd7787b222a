#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"

class QPainter;
class QRect;

// What a shot chart shows: a court picture and the made and missed field goals, of which
// those within the period range are drawn.
struct ShotChart {
    const QImage& court;
    const std::vector<ShotPoint>& made;
    const std::vector<ShotPoint>& missed;
    PeriodRange periods;
};

namespace shot_chart {
const QColor kMadeFill(0, 255, 100);
const QColor kMissedPen(255, 0, 0);
}  // namespace shot_chart

// The court picture (screen or print) for a three-point arc setting; null when the built-in
// picture is missing.
QImage shotChartCourt(int threePointArc, bool forPrint);

// Draws the court stretched over the area (its natural 118 x 199 pixels when the area is
// that size) and over it, in the court's coordinates, a green disc outlined in black for each
// made field goal and a red X for each missed one.
void renderShotChart(QPainter& painter, const QRect& area, const ShotChart& chart);
