#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"

class QPainter;
class QRect;

// The page of the printed shot chart: the court enlarged and centred, the title naming the
// selection, the legend, and the made and missed field goals of the period range.
namespace shot_page {

struct PageView {
    const QImage& court;  // the printed court picture, 118 x 199
    const std::string& selection;
    const std::vector<ShotPoint>& made;
    const std::vector<ShotPoint>& missed;
    PeriodRange periods;
};

// "Shot Analysis - %s".
QString titleText(const std::string& selection);

// Draws the page into pageRect, the printable area, in device units.
void render(QPainter& painter, const QRect& pageRect, const PageView& view);

}  // namespace shot_page
