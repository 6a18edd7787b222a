#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <optional>

#include "core/records/game.h"
#include "core/records/lineup_figures.h"
#include "desktop/widgets/painted_table.h"

// The running scoresheet of one team beside the scoring screen. It keeps no figures of its
// own: every paint reads the team and its events from the game it was given. A screen reader
// reads it as a table of the players' rows.
class TeamWindow : public QAbstractScrollArea, public PaintedTable {
    Q_OBJECT
public:
    // Scrolling steps and the page it scrolls over, in pixels.
    static constexpr int kScrollUnit = 12;

    TeamWindow(QWidget* parent, const QString& title, Side side, const Game& game);

    Side side() const { return side_; }
    const QImage& logo() const { return logo_; }
    const QImage& logoBitmap() const { return logoBitmap_; }

    // Reads the team's logo file again and lightens it by the team's fade; an unreadable
    // file leaves the sheet on plain white.
    void loadLogo();

    // The scoring screen's repaint requests, in the sheet's own coordinates.
    void repaintBand(const QRect& sheetBand);
    // After any change of the game: when the sheet has grown or shrunk (the Floor block's
    // columns come once plus/minus or the clock is known), it is drawn again whole, headings
    // included, and sheetResized tells the window that lays the sheets out.
    void followGame();

    // Paints the sheet as it stands into an image of the window's size.
    QImage grabSheet() const;

    QString tableName() const override;
    int tableRows() const override { return playerCount(); }
    int tableColumns() const override;
    QString columnHeader(int column) const override;
    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;
    // The sheet drawn smaller, so that all of it fits a narrower window (1 draws it at its own
    // size); the scroll bars and repaint bands follow.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The window that shows the whole sheet at its own size: sheet, scroll bars and frame.
    QSize naturalSize() const;

signals:
    void sheetResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int playerCount() const;
    // The game's figures from the time on the floor, worked out once per change of the game
    // (every change reaches the sheet as a repaint request or followGame), not per paint or
    // per cell a screen reader reads.
    const GameLineupFigures& floorFigures() const;
    QSize sheetSize() const;
    void updateScrollRanges();
    QSize followedSize_;  // the sheet's size at the last change followed
    mutable std::optional<GameLineupFigures> floor_;
    void paintSheet(QPainter& painter) const;

    Side side_;
    const Game& game_;
    QImage logo_;        // faded, with its colour table
    QImage logoBitmap_;  // the same, converted once for drawing
    double zoom_ = 1.0;
};
