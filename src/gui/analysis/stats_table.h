#pragma once

#include <QColor>
#include <QFont>

#include "gui/analysis/stats_table_layout.h"

class QPainter;
class QRect;
class Stat;

// The statistics table as the statistics window shows it and the printout prints it.

// "MS Serif" with a 12-pixel cell, or Liberation Serif where that face is missing.
QFont statsTableFont();
// The layout of the Stat's table in that font.
StatsTableLayout statsTableLayout(const QFont& font, const Stat& stat);
// Draws the whole table with its top-left corner at the area's top-left; the area is the
// part the caller wants, which it clips to if it must.
// The colours of the lines and texts: near black and black on paper; the screen passes its
// palette's text colour for both.
struct StatsTableInk {
    QColor lines{5, 5, 5};
    QColor text{Qt::black};
};
void renderStatsTable(QPainter& painter, const QRect& area, const Stat& stat,
                      const StatsTableInk& ink = {});
