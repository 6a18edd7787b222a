#pragma once

#include <QString>

#include "gui/print/page_header_layout.h"

class QPainter;

namespace page_header {

// The computer's date now.
PrintDate today();
// Draws, in the painter's font with their tops at top, the date at the right of the page
// and "Page n" at its left.
void draw(QPainter& painter, int pageRight, int top, int page, const PrintDate& date);
// Draws text four of its average characters in from the left edge, its top at top.
void drawIndented(QPainter& painter, int top, const QString& text);

}  // namespace page_header
