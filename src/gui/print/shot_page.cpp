#include "gui/print/shot_page.h"

#include <QPainter>
#include <algorithm>

#include "core/stats/scatter_info.h"
#include "core/stats/zone_tally.h"
#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/analysis/shot_chart.h"
#include "gui/print/shot_page_layout.h"

namespace shot_page {
namespace {

constexpr int kWeight = 600;
constexpr int kZoneColumns = 2;
const QString kWidestCount = QStringLiteral("000/000");
const QString kWidestPercent = QStringLiteral("100.0%");

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The rows of the zones' block, column by column: all field goals and the twos, then the
// threes.
struct ZoneRow {
    QString name;
    ZoneCount count;
};

std::vector<ZoneRow> zoneRows(const ZoneTally& tally) {
    std::vector<ZoneRow> rows{{QStringLiteral("All Field Goals"), tally.total()}};
    for (CourtZone z : court_zone::all()) {
        rows.push_back({text(court_zone::name(z)), tally.zone(z)});
    }
    return rows;
}

// Two columns centred on the page, each a name, "made/attempted" and the percentage, the
// figures set flush right.
void drawZones(QPainter& p, const Layout& l, int W, const std::vector<ZoneRow>& rows) {
    p.setFont(arialFont(legendHeight(l), kWeight));
    const QFontMetrics fm = p.fontMetrics();
    int nameWidth = 0;
    for (const ZoneRow& r : rows) {
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(r.name));
    }
    const int space = l.u;
    const int countRight = nameWidth + space + fm.horizontalAdvance(kWidestCount);
    const int columnWidth = countRight + space + fm.horizontalAdvance(kWidestPercent);
    const int left = std::max(0, (W - kZoneColumns * columnWidth - 2 * space) / 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int column = static_cast<int>(i) / kZoneRows;
        const int x = left + column * (columnWidth + 2 * space);
        const int top = zoneRowTop(l, static_cast<int>(i) % kZoneRows);
        const QString count = QString::fromStdString(rows[i].count.countText());
        const QString percent = QString::fromStdString(rows[i].count.percentText());
        drawTextTop(p, x, top, rows[i].name);
        drawTextTop(p, x + countRight - fm.horizontalAdvance(count), top, count);
        drawTextTop(p, x + columnWidth - fm.horizontalAdvance(percent), top, percent);
    }
}

}  // namespace

QString titleText(const std::string& selection) {
    return QStringLiteral("Shot Analysis - %1").arg(QString::fromStdString(selection));
}

QString captionText(const Selection& shown, const ZoneCount& total) {
    const QString team = QString::fromStdString(shown.team);
    const int choice = periodChoiceFor(shown.periods);
    const QString periods = choice < 0
                                ? QStringLiteral("Periods %1 to %2")
                                      .arg(shown.periods.first + 1)
                                      .arg(shown.periods.last + 1)
                                : text(periodChoices()[static_cast<std::size_t>(choice)].text);
    QString caption = shown.selection == ScatterInfo::kOpponents
                          ? QStringLiteral("Opponents of %1").arg(team)
                          : team;
    caption += QStringLiteral(", %1, %2 %3: %4 of %5 field goals made")
                   .arg(periods)
                   .arg(shown.games)
                   .arg(shown.games == 1 ? QStringLiteral("game") : QStringLiteral("games"))
                   .arg(total.made)
                   .arg(total.attempted);
    if (total.attempted > 0) {
        caption += QStringLiteral(" (%1)").arg(QString::fromStdString(total.percentText()));
    }
    return caption;
}

void render(QPainter& p, const QRect& pageRect, const PageView& v) {
    p.save();
    p.translate(pageRect.topLeft());
    p.setBackgroundMode(Qt::TransparentMode);
    const int W = pageRect.width();
    const int H = pageRect.height();
    const Layout l = chartPageLayout(W, H, v.court.width(), v.court.height());
    const ZoneTally tally(v.made, v.missed, v.shown.periods, v.threePointArc);

    p.setPen(QPen(Qt::black));
    p.setFont(arialFont(titleHeight(l), kWeight));
    // Centred on the page; a long name in capitals would run past its edges, so the title is
    // drawn smaller rather than cut there.
    drawColumnText(p, 0, W, titleTop(l), titleText(v.shown.selection), ColumnAlign::Centre);
    p.setFont(arialFont(legendHeight(l), kWeight));
    drawColumnText(p, 0, W, captionTop(l), captionText(v.shown, tally.total()),
                   ColumnAlign::Centre);
    const QString legend = QStringLiteral("o - Made, x - Missed");
    drawTextTop(p, legendX(l, W, p.fontMetrics().horizontalAdvance(legend)),
                legendTop(l, H, p.fontMetrics().height()), legend);
    drawZones(p, l, W, zoneRows(tally));

    // Whole pixels, each an f by f square, stored as they are (a PDF would keep the picture
    // as JPEG, which spatters grey around its lines): the lines stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    renderShotChart(p, QRect(l.x0, l.m, l.pictureWidth, l.pictureHeight),
                    {v.court, v.made, v.missed, v.shown.periods}, shot_chart::printMarks());
    p.restore();
}

}  // namespace shot_page
