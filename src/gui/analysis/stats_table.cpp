#include "gui/analysis/stats_table.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <string_view>

#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_format.h"
#include "desktop/platform/local_text.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/gdi_text.h"

namespace {

constexpr int kFontHeight = 12;
constexpr int kNameX = 4;
constexpr const char* kTitle = QT_TRANSLATE_NOOP("StatsTable", "STATISTICS");

// The classic line leaves its end point out; these lines are upright or level.
void drawLine(QPainter& painter, const StatsTableLayout::Line& l) {
    const int dx = (l.x1 > l.x0) - (l.x1 < l.x0);
    const int dy = (l.y1 > l.y0) - (l.y1 < l.y0);
    if (dx == 0 && dy == 0) {
        return;
    }
    painter.drawLine(l.x0, l.y0, l.x1 - dx, l.y1 - dy);
}

// The table's texts, each laid out once per paint: most cells repeat a few values ("0",
// ".000"), and laying a text out again for every cell is what a paint would spend its time on.
// Positions name the top of the text cell, as the classic text drawing did.
class CellTexts {
public:
    explicit CellTexts(QPainter& painter)
        : painter_(painter),
          metrics_(painter.font()),
          // A laid-out text stands on its exact ascent; the cell top is that of whole pixels.
          baselineShift_(metrics_.ascent() - QFontMetricsF(painter.font()).ascent()) {}

    void drawTop(int x, int top, const QString& text) { draw(x, top, entry(text)); }
    // Centred in the band from left, width wide: at left + width / 2 - text width / 2.
    void drawCentred(int left, int width, int top, const QString& text) {
        const Entry& e = entry(text);
        draw(left + width / 2 - e.width / 2, top, e);
    }

private:
    struct Entry {
        QStaticText laidOut;
        int width = 0;
    };

    void draw(int x, int top, const Entry& e) {
        painter_.drawStaticText(QPointF(x, top + baselineShift_), e.laidOut);
    }

    const Entry& entry(const QString& text) {
        auto it = cache_.find(text);
        if (it == cache_.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(painter_.transform(), painter_.font());
            it = cache_.insert(text, Entry{laidOut, metrics_.horizontalAdvance(text)});
        }
        return *it;
    }

    QPainter& painter_;
    QFontMetrics metrics_;
    qreal baselineShift_;
    QHash<QString, Entry> cache_;
};

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void drawHeadings(CellTexts& texts, const StatsTableLayout& layout) {
    const int n = layout.nameWidth();
    const int c = layout.columnWidth();
    texts.drawCentred(0, n, layout.titleY(), QCoreApplication::translate("StatsTable", kTitle));
    for (const StatsTableLayout::Group& g : StatsTableLayout::groups()) {
        texts.drawCentred(layout.columnX(g.firstColumn), g.columns * c, layout.titleY(),
                          QCoreApplication::translate("StatsTable", g.title.data()));
    }
    const QString player = latin1(kPlayerLabel);
    texts.drawCentred(0, n, layout.headerY(), player);
    texts.drawCentred(layout.rightNameLeft(), layout.rightNameWidth(), layout.headerY(), player);
    int k = 1;
    for (const StatColumn& column : statColumns()) {
        texts.drawCentred(layout.columnX(k++), c, layout.headerY(), latin1(column.label));
    }
}

void drawRecords(CellTexts& texts, const StatsTableLayout& layout, const Stat& stat) {
    int r = 1;
    for (const PlayerStat& record : stat.players()) {
        const int y = layout.recordY(r++);
        const QString name = toQt(record.name);
        texts.drawTop(kNameX, y, name);
        texts.drawTop(layout.rightNameX(), y, name);
        int k = 1;
        for (const StatColumn& column : statColumns()) {
            texts.drawCentred(
                layout.columnX(k++), layout.columnWidth(), y,
                localNumber(QString::fromStdString(stat_format::cellText(record, column))));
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

void renderStatsTable(QPainter& painter, const QRect& area, const Stat& stat,
                      const StatsTableInk& ink) {
    const QFont font = statsTableFont();
    const StatsTableLayout layout = statsTableLayout(font, stat);
    painter.save();
    painter.translate(area.topLeft());
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(ink.lines, 1));
    for (const StatsTableLayout::Line& line : layout.lines()) {
        drawLine(painter, line);
    }
    painter.setPen(ink.text);
    CellTexts texts(painter);
    drawHeadings(texts, layout);
    drawRecords(texts, layout, stat);
    painter.restore();
}
