#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "core/records/league_rules.h"
#include "core/stats/period_range.h"
#include "core/stats/shot_point.h"

class QPainter;
class QRect;
struct ZoneCount;

// The page of the printed shot chart: the court enlarged and centred, the title naming the
// selection with its caption, the legend, the made and missed field goals of the period
// range, and their figures in all and by zone.
namespace shot_page {

// What the chart shows, as its caption says it.
struct Selection {
    const std::string& team;
    const std::string& selection;  // a player's name, "Whole Team" or "Opposing Team(s)"
    PeriodRange periods;
    int games = 0;  // the games that gave the team's shots
};

struct PageView {
    const QImage& court;  // the printed court picture, 118 x 199
    Selection shown;
    const std::vector<ShotPoint>& made;
    const std::vector<ShotPoint>& missed;
    ThreePointArc threePointArc = ThreePointArc::kNone;
};

// "Shot Analysis - %s".
QString titleText(const std::string& selection);
// "Eagles, First Half, 3 games: 12 of 30 field goals made (40.0%)"; the opponents' chart
// begins "Opponents of Eagles".
QString captionText(const Selection& shown, const ZoneCount& total);

// Draws the page into pageRect, the printable area, in device units.
void render(QPainter& painter, const QRect& pageRect, const PageView& view);

}  // namespace shot_page
