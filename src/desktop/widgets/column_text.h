#pragma once

#include <QString>

class QPainter;

enum class ColumnAlign { Left, Centre };

// Draws text inside the column from left, width wide, with its top at top. A text too wide
// is drawn smaller, down to two thirds of the painter's font, and cut with an ellipsis if
// even that is too wide, on the baseline the painter's font has; the painter's font is
// left as it was.
void drawColumnText(QPainter& painter, int left, int width, int top, const QString& text,
                    ColumnAlign align);
