#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "core/records/game.h"

class QFontMetrics;
class QPainter;

// The running scoresheet of one team, drawn from the game at every paint: heading boxes,
// the figure blocks of the period being played and of the whole game, one row per roster
// player with his foul crosses and shooting figures. Coordinates are the sheet's own pixels.
namespace team_sheet {

inline constexpr int kWidth = 547;
inline constexpr int kRowHeight = 30;
inline constexpr int kPeriodBlockX = 308;
inline constexpr int kGameBlockX = 428;
inline constexpr int kGameBlockShift = kGameBlockX - kPeriodBlockX;
inline constexpr int kTabOrigin = 1;
// Tab stops of the player text (font A) and of the period figures (font B).
inline constexpr std::array<int, 5> kTextStops{35, 190, 215, 308, 428};
inline constexpr std::array<int, 5> kFigureStops{311, 336, 360, 386, 409};
inline constexpr std::array<int, 4> kFoulColumns{215, 239, 261, 284};
inline constexpr std::array<int, 4> kFoulColumnWidths{23, 23, 23, 22};
inline constexpr std::array<int, 6> kColumnLines{32, 187, 212, 305, 425, 546};

// Font A for headings and names, font B for figures.
QFont fontA();
QFont fontB();

// Where the parts of the sheet lie; everything follows from the height of font A.
struct Layout {
    int textHeight;  // h: the height of "W" in font A
    int pad;         // h / 3
    int boxHeight;   // 2 pad + h
    int headingY;    // y: the line under the heading boxes
    int tableTop;    // T = y - pad

    static Layout forFontA(const QFontMetrics& metrics);
    static Layout standard();  // of fontA() as this display draws it
    int boxTextTop(int box) const { return pad + box * boxHeight; }
    int rowTop(int row) const { return headingY + 45 + row * kRowHeight; }
    int bottom(int rows) const { return rowTop(rows); }
};

// The repaint bands the scoring screen asks for, for a roster of players rows; they cover
// the rows as the sheet's font lays them out.
QRect playerRowsBand(int players);  // after an event was recorded
QRect periodBand(int players);      // after a period change
QRect eventsBand(int players);      // after event editing
QRect positionsBand(int players);   // after a substitution: the incoming player's position
QRect wholeTableBand(int players);  // after corrections: every row, names and numbers included

struct View {
    const Game& game;
    Side side;
    const QImage& logo;        // already faded, best in displayBitmap form; null draws none
    QPoint scroll;             // the scroll position, in pixels
    QColor paper = Qt::white;  // the sheet's background and its text and lines
    QColor ink = Qt::black;
};

// Draws the whole sheet into area, the window's client rectangle.
void render(QPainter& painter, const QRect& area, const View& view);

}  // namespace team_sheet
