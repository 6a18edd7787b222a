#pragma once

#include <QFont>
#include <QString>
#include <span>

class QPainter;

// Text drawn the way the classic desktop drew it: positions name the top of the text cell,
// fonts are asked for by cell height in pixels, tabs expand to stops measured from an origin.

// The face at the largest size whose cell is at most height pixels, with a weight 100..900.
QFont gdiFont(const QString& face, int height, int weight);
// Arial, the face the sheets, the court, the shot chart and the printed pages are drawn in.
QString arialFace();
// gdiFont of Arial.
QFont arialFont(int height, int weight);
// The font the scoring screen and its dialogs are laid out in: the classic 8-point dialog
// font, "MS Sans Serif" where it is installed, else Arial at the same cell height.
QFont scoringDialogFont();

// Draws text with the top of its cell at top.
void drawTextTop(QPainter& painter, int x, int top, const QString& text);
// Draws text centred in the column from left, width wide: its left edge at
// left + width / 2 - text width / 2.
void drawTextCentred(QPainter& painter, int left, int width, int top, const QString& text);
// Draws text from x; each tab moves on to the next stop (origin + stop) right of the pen.
void drawTabbedText(QPainter& painter, int x, int top, const QString& text,
                    std::span<const int> stops, int origin);
