#include "gui/print/stat_page.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>

#include "core/stats/floor_column.h"
#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_format.h"
#include "desktop/platform/local_text.h"
#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/analysis/stats_table.h"
#include "gui/print/page_header.h"

namespace stat_page {
namespace {

constexpr int kTextWeight = 600;
constexpr int kTitleWeight = 700;
// The device's own font, whose "W" sizes the title.
constexpr int kDeviceFontPoints = 10;
const QColor kLineColor(5, 5, 5);
constexpr int kNameIndent = 4;
constexpr int kFirstFileIndent = 2;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

Fonts fontsFor(const Tools& t) {
    return {arialFont(t.header, kTextWeight), arialFont(t.table, kTextWeight),
            arialFont(t.title, kTitleWeight)};
}

int deviceTextHeight(QPainter& painter) {
    return QFontMetrics(QFont(arialFace(), kDeviceFontPoints), painter.device()).height();
}

// The first and last record whose rows this page row prints.
std::optional<std::pair<int, int>> ownedRows(const Geometry& g, int records, int pageRow) {
    std::optional<std::pair<int, int>> rows;
    for (int i = 0; i < records; ++i) {
        if (g.pageRowOf(g.row(i)) == pageRow) {
            rows = std::make_pair(rows ? rows->first : i, i);
        }
    }
    return rows;
}

// Draws in table coordinates: x shifted by the page column, y by the page row.
struct Shifted {
    QPainter& p;
    int dx;
    int dy;

    void line(int x1, int y1, int x2, int y2) const {
        p.drawLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    }
    void textAt(int x, int top, const QString& s) const { drawTextTop(p, x + dx, top + dy, s); }
    void centred(int left, int width, int top, const QString& s) const {
        drawTextCentred(p, left + dx, width, top + dy, s);
    }
    void inColumn(int left, int width, int top, const QString& s, ColumnAlign align) const {
        drawColumnText(p, left + dx, width, top + dy, s, align);
    }
};

// The floor column of table column k, after the 31.
const FloorColumn& floorColumnAt(int k) {
    return floorColumns().at(static_cast<std::size_t>(k - Geometry::kColumns - 1));
}

void drawHeadings(const Shifted& s, const Geometry& g) {
    // Some titles are wider than their columns; they are made to fit, a little apart.
    const int gap = g.measures().cw / 4;
    for (const Group& group : groups()) {
        const int left = g.column(group.first);
        s.inColumn(left + gap, g.column(group.first + group.count) - left - 2 * gap,
                   g.groupTitleTop(), QString::fromLatin1(group.title), ColumnAlign::Centre);
    }
    s.centred(g.left(), g.column(1) - g.left(), g.headerTop(), text(std::string(kPlayerLabel)));
    for (int k = 1; k <= Geometry::kColumns; ++k) {
        s.centred(g.column(k), g.columnWidth(), g.headerTop(),
                  text(std::string(statColumn(k - 1).label)));
    }
    if (g.columns() > Geometry::kColumns) {
        const int left = g.column(Geometry::kColumns + 1);
        s.inColumn(left + gap, g.tableRight() - left - 2 * gap, g.groupTitleTop(),
                   QStringLiteral("FLOOR"), ColumnAlign::Centre);
    }
    for (int k = Geometry::kColumns + 1; k <= g.columns(); ++k) {
        s.centred(g.column(k), g.columnWidth(), g.headerTop(),
                  text(std::string(floorColumnAt(k).label)));
    }
}

void drawRecord(const Shifted& s, const Geometry& g, int i, const PlayerStat& record) {
    const int top = g.rowTextTop(i);
    const int nameLeft = g.left() + kNameIndent;
    s.inColumn(nameLeft, g.nameRight() - nameLeft - kNameIndent, top, text(record.name),
               ColumnAlign::Left);
    // "100.00" is as wide as its column; it is kept off the lines.
    const int gap = g.measures().cw / 4;
    for (int k = 1; k <= g.columns(); ++k) {
        const std::string cell = k <= Geometry::kColumns
                                     ? stat_format::cellText(record, statColumn(k - 1))
                                     : stat_format::cellText(record, floorColumnAt(k));
        s.inColumn(g.column(k) + gap, g.columnWidth() - 2 * gap, top, localNumber(text(cell)),
                   ColumnAlign::Centre);
    }
}

// The table's lines from top down to bottom: the verticals, and the row lines between.
void drawLines(const Shifted& s, const Geometry& g, int top, int firstLine, int lastLine,
               bool withHeader) {
    const int bottom = g.rowLine(lastLine);
    const int rowsTop = withHeader ? g.rowLine(0) : top;
    s.p.setPen(QPen(kLineColor, 1));
    s.line(g.left(), top, g.left(), bottom);
    for (int boundary = 0; boundary <= g.columns(); ++boundary) {
        const bool full = boundary == 0 || isGroupBoundary(boundary) || boundary == g.columns();
        s.line(g.lineX(boundary), full ? top : rowsTop, g.lineX(boundary), bottom);
    }
    if (withHeader) {
        s.line(g.left(), g.top(), g.tableRight(), g.top());
    }
    for (int i = firstLine; i <= lastLine; ++i) {
        s.line(g.left(), g.rowLine(i), g.tableRight(), g.rowLine(i));
    }
    s.p.setPen(QPen(Qt::black));
}

void drawFiles(const Shifted& s, const Geometry& g, int records, int pageRow,
               const std::vector<std::string>& lines) {
    if (g.pageRowOf(g.filesHeading(records)) == pageRow) {
        s.textAt(g.left(), g.filesHeading(records).top, QStringLiteral("Files used in analysis:"));
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const Band band = g.fileLine(records, static_cast<int>(j));
        if (g.pageRowOf(band) == pageRow) {
            s.textAt(g.left() + (j == 0 ? kFirstFileIndent : 0), band.top, text(lines[j]));
        }
    }
}

}  // namespace

Plan planFor(QPainter& painter, const QRect& pageRect, const Stat& stat) {
    Plan plan;
    Tools tools = toolsFor(pageRect.width(), deviceTextHeight(painter));
    const int extra = statsExtraColumns(stat);
    tools.table = fittingTableHeight(
        pageRect.width(), tools.table,
        [&](int height) {
            return QFontMetrics(arialFont(height, kTextWeight), painter.device())
                .horizontalAdvance(QStringLiteral("W"));
        },
        extra);
    plan.fonts = fontsFor(tools);
    const QFontMetrics table(plan.fonts.table, painter.device());
    const QString w = QStringLiteral("W");
    plan.measures = {pageRect.width(),
                     pageRect.height(),
                     table.horizontalAdvance(w),
                     table.height(),
                     QFontMetrics(plan.fonts.title, painter.device()).height(),
                     extra};
    const Geometry g(plan.measures);
    // Paths run to the table's right edge, or to the page's if that is further.
    const int right = std::max(g.tableRight(), pageRect.width() - 2 * plan.measures.cw);
    plan.fileLines = fileLines(
        stat.files(), [&](const std::string& s) { return table.horizontalAdvance(text(s)); },
        right - g.left() - kFirstFileIndent, right - g.left());
    plan.columnPages = g.columnPages();
    plan.rowPages = g.rowPages(stat.playerCount(), static_cast<int>(plan.fileLines.size()));
    return plan;
}

void render(QPainter& p, const QRect& pageRect, const Plan& plan, const PageView& v) {
    p.save();
    p.translate(pageRect.topLeft());
    p.setBackgroundMode(Qt::TransparentMode);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black));
    const int W = pageRect.width();
    p.setFont(plan.fonts.header);
    page_header::draw(p, W, p.fontMetrics().height(), v.pageNumber, v.date);

    const Geometry g(plan.measures);
    const PagePosition at = pagePosition(v.pageNumber, plan.columnPages);
    const Shifted s{p, g.shiftX(at.column), g.shiftY(at.row)};
    const int records = v.stat.playerCount();
    const bool firstRow = at.row == 1;
    if (firstRow) {
        p.setFont(plan.fonts.title);
        const QString title = QStringLiteral("Statistics for %1").arg(text(v.stat.teamName));
        drawTextTop(p, W / 2 - p.fontMetrics().horizontalAdvance(title) / 2, g.titleTop(), title);
    }
    p.setFont(plan.fonts.table);
    if (firstRow) {
        drawHeadings(s, g);
    }
    const auto rows = ownedRows(g, records, at.row);
    if (rows) {
        for (int i = rows->first; i <= rows->second; ++i) {
            drawRecord(s, g, i, v.stat.players()[static_cast<std::size_t>(i)]);
        }
        drawLines(s, g, firstRow ? g.top() : g.rowLine(rows->first), rows->first, rows->second + 1,
                  firstRow);
    } else if (firstRow) {
        drawLines(s, g, g.top(), 0, 0, true);
    }
    drawFiles(s, g, records, at.row, plan.fileLines);
    p.restore();
}

}  // namespace stat_page
