#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The arrangement of a game on one screen: the main window with its two scoresheets on the
// left, the scoring screen at the top right, so that the court and every row of both sheets
// are in view at once. Rectangles are window geometries (client areas, frames excluded).
namespace game_layout {

// The smallest screen the arrangement is made for, and so the default on at a game's start.
inline constexpr QSize kSmallestScreen(1366, 768);
// Below this the sheets' figures would be too small to read; the sheets then scroll instead.
inline constexpr double kSmallestZoom = 0.6;

struct Input {
    QRect available;       // the screen's available area
    QMargins mainFrame;    // the window manager's frame of the main window
    QMargins screenFrame;  // ... of the scoring screen
    QSize sheet;           // one whole sheet at its own size, scroll bars and frame included
    QSize screenSmallest;  // the scoring screen's smallest and largest client sizes
    QSize screenLargest;
};

struct Arrangement {
    QRect main;
    QRect screen;
};

// True when a screen of this size is large enough for the arrangement.
bool fits(QSize screen);

// The scoring screen takes what the two sheets at their own size leave across (at least its
// smallest size, at most its largest), growing evenly; the main window takes the rest.
Arrangement arrange(const Input& input);

// How much smaller two sheets side by side must be drawn in a client area of this size to be
// whole: 1 when they fit, never below kSmallestZoom.
double sheetZoom(QSize client, QSize sheet);

}  // namespace game_layout
