#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "core/records/league_rules.h"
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

// How the marks are drawn: their reach each way from the spot in court pixels, and the
// label of a spot holding several shots.
struct ShotMarks {
    int discReach = 0;
    int crossReach = 0;
    // The cross's pen in device units; 0 for one court pixel, which scales with the chart.
    int crossPenWidth = 0;
    // Each disc an ellipse of its own (a printer keeps them sharp) rather than copies of one
    // picture of a disc (the screen draws a thousand of those at once).
    bool discEllipses = false;
    int labelHeight = 0;  // court pixels
};

namespace shot_chart {
const QColor kMadeFill(0, 255, 100);
const QColor kMissedPen(255, 0, 0);
// A disc 6 pixels across and a cross 5 pixels each way.
ShotMarks screenMarks();
// A disc 4 pixels across and a cross 2 pixels each way, in a pen 8 device units wide.
ShotMarks printMarks();
}  // namespace shot_chart

// The court picture (screen or print) for a three-point arc setting; null when the built-in
// picture is missing.
QImage shotChartCourt(ThreePointArc threePointArc, bool forPrint);

// Draws the court stretched over the area (its natural 118 x 199 pixels when the area is
// that size) and over it, in the court's coordinates, one mark for each spot: a green disc
// outlined in black where a field goal was made, a red X where one was missed, both where
// some were made and some missed. A spot holding several shots is labelled with its made and
// attempted field goals ("3/7").
void renderShotChart(QPainter& painter, const QRect& area, const ShotChart& chart,
                     const ShotMarks& marks = shot_chart::screenMarks());
