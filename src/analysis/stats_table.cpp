#include "analysis/stats_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include "app/platform/record_text.h"
#include "app/widgets/gdi_text.h"
#include "stats/stat.h"
#include "stats/stat_column.h"
#include "stats/stat_format.h"

namespace {

constexpr int kFontHeight = 12;
constexpr int kNameX = 4;
const QColor kLineColour(5, 5, 5);
constexpr const char* kTitle = "STATISTICS";

// The classic line leaves its end point out; these lines are upright or level.
void drawLine(QPainter& painter, const StatsTableLayout::Line& l) {
    const int dx = (l.x1 > l.x0) - (l.x1 < l.x0);
    const int dy = (l.y1 > l.y0) - (l.y1 < l.y0);
    // A line without length has no pixels once its end point is left out; drawing it anyway would
    // leave a dot.
    if (dx == 0 && dy == 0) {
        return;
    }
    // Qt paints the end point too, so the line stops one pixel short: from (0, 0) to (0, 10) it is
    // drawn to (0, 9).
    painter.drawLine(l.x0, l.y0, l.x1 - dx, l.y1 - dy);
}

void drawHeadings(QPainter& painter, const StatsTableLayout& layout) {
    const int n = layout.nameWidth();
    const int c = layout.columnWidth();
    drawTextCentred(painter, 0, n, layout.titleY(), QString::fromLatin1(kTitle));
    for (const StatsTableLayout::Group& g : StatsTableLayout::groups()) {
        drawTextCentred(
            painter, layout.columnX(g.firstColumn), g.columns * c, layout.titleY(),
            QString::fromLatin1(g.title.data(), static_cast<qsizetype>(g.title.size())));
    }
    const QString player =
        QString::fromLatin1(kPlayerLabel.data(), static_cast<qsizetype>(kPlayerLabel.size()));
    drawTextCentred(painter, 0, n, layout.headerY(), player);
    drawTextCentred(painter, layout.rightNameLeft(), layout.rightNameWidth(), layout.headerY(),
                    player);
    int k = 1;
    for (const StatColumn& column : statColumns()) {
        drawTextCentred(
            painter, layout.columnX(k++), c, layout.headerY(),
            QString::fromLatin1(column.label.data(), static_cast<qsizetype>(column.label.size())));
    }
}

void drawRecords(QPainter& painter, const StatsTableLayout& layout, const Stat& stat) {
    int r = 1;
    for (const PlayerStat& record : stat.players()) {
        const int y = layout.recordY(r++);
        const QString name = toQt(record.name);
        drawTextTop(painter, kNameX, y, name);
        drawTextTop(painter, layout.rightNameX(), y, name);
        int k = 1;
        for (const StatColumn& column : statColumns()) {
            drawTextCentred(painter, layout.columnX(k++), layout.columnWidth(), y,
                            QString::fromStdString(stat_format::cellText(record, column)));
        }
    }
}

}  // namespace

QFont statsTableFont() {
    QFont font = gdiFont(QStringLiteral("MS Serif"), kFontHeight, QFont::Normal);
    font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    return font;
}

StatsTableLayout statsTableLayout(const QFont& font, const Stat& stat) {
    const QFontMetrics metrics(font);
    const QString w = QStringLiteral("W");
    return StatsTableLayout(metrics.horizontalAdvance(w), metrics.height(), stat.playerCount());
}

void renderStatsTable(QPainter& painter, const QRect& area, const Stat& stat) {
    const QFont font = statsTableFont();
    const StatsTableLayout layout = statsTableLayout(font, stat);
    painter.save();
    painter.translate(area.topLeft());
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(kLineColour, 1));
    for (const StatsTableLayout::Line& line : layout.lines()) {
        drawLine(painter, line);
    }
    painter.setPen(Qt::black);
    drawHeadings(painter, layout);
    drawRecords(painter, layout, stat);
    painter.restore();
}
