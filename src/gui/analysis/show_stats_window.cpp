#include "gui/analysis/show_stats_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_format.h"
#include "desktop/platform/local_text.h"
#include "desktop/platform/record_text.h"
#include "gui/analysis/stats_table.h"

namespace {

constexpr int kColumnStepChars = 5;

}  // namespace

ShowStatsWindow::ShowStatsWindow(QWidget* parent, const Stat& stat)
    : QAbstractScrollArea(parent), stat_(stat) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // The table stands on the field colour of the desktop's palette, white in a light one.
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    const QFontMetrics system(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const QString w = QStringLiteral("W");
    horizontalScrollBar()->setSingleStep(kColumnStepChars * system.horizontalAdvance(w));
    verticalScrollBar()->setSingleStep(system.height());
    PaintedTable::useAccessibleTables();
    tableChanged();
}

void ShowStatsWindow::tableChanged() {
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat_);
    tableSize_ = QSize(layout.width(), layout.height());
    updateScrollRanges();
    viewport()->update();
}

QPoint ShowStatsWindow::scrollOffset() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ShowStatsWindow::updateScrollRanges() {
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, tableSize_.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, tableSize_.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void ShowStatsWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
}

void ShowStatsWindow::keyPressEvent(QKeyEvent* event) {
    const bool toStart = event->key() == Qt::Key_Home;
    if (!toStart && event->key() != Qt::Key_End) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const auto edge = [toStart](QScrollBar* bar) {
        bar->setValue(toStart ? bar->minimum() : bar->maximum());
    };
    edge(verticalScrollBar());
    if (event->modifiers() & Qt::ControlModifier) {
        edge(horizontalScrollBar());
    }
    event->accept();
}

bool ShowStatsWindow::event(QEvent* event) {
    // The scroll area paints its own frame here; the table is painted on the viewport.
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()) - QRegion(contentsRect()));
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
    }
    return handled;
}

void ShowStatsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QColor ink = palette().color(QPalette::Text);
    renderStatsTable(painter, QRect(-scrollOffset(), tableSize_), stat_, {ink, ink});
}

QString ShowStatsWindow::tableName() const {
    return QStringLiteral("Statistics of %1").arg(toQt(stat_.teamName));
}

int ShowStatsWindow::tableRows() const {
    return stat_.playerCount();
}

int ShowStatsWindow::tableColumns() const {
    return 1 + StatsTableLayout::kValueColumns;
}

QString ShowStatsWindow::columnHeader(int column) const {
    if (column == 0) {
        return QStringLiteral("Player");
    }
    const std::string_view label = statColumns().at(static_cast<std::size_t>(column - 1)).label;
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

QString ShowStatsWindow::cellText(int row, int column) const {
    const PlayerStat& record = stat_.players().at(static_cast<std::size_t>(row));
    if (column == 0) {
        return toQt(record.name);
    }
    return localNumber(QString::fromStdString(
        stat_format::cellText(record, statColumns().at(static_cast<std::size_t>(column - 1)))));
}

QRect ShowStatsWindow::cellRect(int row, int column) const {
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat_);
    const int left = column == 0 ? 0 : layout.columnX(column);
    const int width = column == 0 ? layout.nameWidth() : layout.columnWidth();
    const QRect inTable(left, layout.recordY(row + 1), width, layout.rowHeight());
    return inTable.translated(viewport()->geometry().topLeft() - scrollOffset());
}
