#include "gui/scoring/team_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "desktop/pictures/pictures.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/companion_file.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "gui/scoring/team_sheet.h"
#include "gui/scoring/team_sheet_cells.h"

namespace {

constexpr int kSheetMargin = 4;
constexpr int kMidLightness = 128;

}  // namespace

TeamWindow::TeamWindow(QWidget* parent, const QString& title, Side side, const Game& game)
    : QAbstractScrollArea(parent), side_(side), game_(game) {
    setWindowTitle(title);
    setObjectName(side == Side::Home ? QStringLiteral("homeSheet")
                                     : QStringLiteral("visitorSheet"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(kScrollUnit);
    verticalScrollBar()->setSingleStep(kScrollUnit);
    viewport()->setAutoFillBackground(false);
    PaintedTable::useAccessibleTables();
    setHelpPage(*this, help_page::kScoring);
    loadLogo();
    followedSize_ = sheetSize();
    updateScrollRanges();
}

void TeamWindow::loadLogo() {
    const Team& team = game_.team(side_);
    // The sheet says nothing about a logo it cannot read: the scoring screen already shows
    // whether the team has one.
    QImage dib;
    if (readDibFile(locateLogoFile(QString::fromStdString(team.logoFile)), dib)) {
        // Faded toward the paper, so the names in front of it keep their contrast.
        const QColor paper = palette().color(QPalette::Base);
        if (paper.lightness() < kMidLightness) {
            FadeColorTableToDark(dib, team.logoFade, paper);
        } else {
            FadeColorTable(dib, team.logoFade);
        }
    }
    logo_ = dib;
    logoBitmap_ = displayBitmap(dib);
    viewport()->update();
}

const GameLineupFigures& TeamWindow::floorFigures() const {
    if (!floor_) {
        floor_ = lineupFigures(game_, clockSettings());
    }
    return *floor_;
}

int TeamWindow::playerCount() const {
    return game_.team(side_).roster.playerCount();
}

QSize TeamWindow::sheetSize() const {
    const team_sheet::Layout layout = team_sheet::Layout::standard();
    const GameLineupFigures& floor = floorFigures();
    return QSize(team_sheet::sheetWidth(&floor) + kSheetMargin,
                 layout.bottom(playerCount()) + kSheetMargin);
}

QSize TeamWindow::naturalSize() const {
    const int frame = 2 * frameWidth();
    return sheetSize() + QSize(verticalScrollBar()->sizeHint().width() + frame,
                               horizontalScrollBar()->sizeHint().height() + frame);
}

void TeamWindow::setZoom(double zoom) {
    zoom_ = zoom;
    updateScrollRanges();
    viewport()->update();
}

void TeamWindow::updateScrollRanges() {
    const QSize sheet = (QSizeF(sheetSize()) * zoom_).toSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, sheet.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, sheet.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

void TeamWindow::followGame() {
    floor_.reset();
    const QSize now = sheetSize();
    if (now == followedSize_) {
        return;
    }
    followedSize_ = now;
    updateScrollRanges();
    viewport()->update();
    emit sheetResized();
}

void TeamWindow::repaintBand(const QRect& sheetBand) {
    floor_.reset();
    updateScrollRanges();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF zoomed(QPointF(sheetBand.topLeft()) * zoom_, QSizeF(sheetBand.size()) * zoom_);
    viewport()->update(zoomed.toAlignedRect().translated(-scroll));
}

void TeamWindow::paintSheet(QPainter& painter) const {
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect area(QPoint(0, 0), (QSizeF(viewport()->size()) / zoom_).toSize() + QSize(1, 1));
    const GameLineupFigures& floor = floorFigures();
    painter.save();
    painter.scale(zoom_, zoom_);
    team_sheet::render(painter, area,
                       {game_, side_, logoBitmap_, (QPointF(scroll) / zoom_).toPoint(),
                        palette().color(QPalette::Base), palette().color(QPalette::Text), &floor});
    painter.restore();
}

QImage TeamWindow::grabSheet() const {
    QImage image(viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintSheet(painter);
    return image;
}

void TeamWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    paintSheet(painter);
}

void TeamWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
    // The logo's placement follows the window's size, so the whole sheet is drawn again.
    viewport()->update();
}

void TeamWindow::keyPressEvent(QKeyEvent* event) {
    // The sheet is a window of its own, out of reach of the main window's F1.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelpFor(this);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TeamWindow::scrollContentsBy(int, int) {
    viewport()->update();
}

QString TeamWindow::tableName() const {
    return QStringLiteral("%1 scoresheet").arg(QString::fromStdString(game_.team(side_).teamName));
}

int TeamWindow::tableColumns() const {
    return team_sheet_cells::columnCount(floorFigures());
}

QString TeamWindow::columnHeader(int column) const {
    return team_sheet_cells::header(game_, column, floorFigures());
}

QString TeamWindow::cellText(int row, int column) const {
    return team_sheet_cells::cell(game_, side_, row, column, floorFigures());
}

QRect TeamWindow::cellRect(int row, int column) const {
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return team_sheet_cells::rect(row, column, floorFigures())
        .translated(viewport()->geometry().topLeft() - scroll);
}
