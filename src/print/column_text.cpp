/*
 * Draws one line of text in a column, shrinking the font a pixel at a time and cutting with an
 * ellipsis only when the smallest size is still too wide. The painter's font is put back at the
 * end, so the next cell starts from the full size again.
 */
#include "print/column_text.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/widgets/gdi_text.h"

namespace {
constexpr int kSmallestNumerator = 2;
constexpr int kSmallestDenominator = 3;
}  // namespace

void drawColumnText(QPainter& painter, int left, int width, int top, const QString& text,
                    ColumnAlign align) {
    const QFont saved = painter.font();
    // Taken before the font changes, because fittedTop needs the original ascent.
    const int savedAscent = painter.fontMetrics().ascent();
    QFont font = saved;
    // A 30 pixel font may shrink to 20.
    const int floor = saved.pixelSize() * kSmallestNumerator / kSmallestDenominator;
    while (font.pixelSize() > floor &&
           QFontMetrics(font, painter.device()).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    // On the same baseline as the text beside it.
    const int fittedTop = top + savedAscent - painter.fontMetrics().ascent();
    const QFontMetrics metrics = painter.fontMetrics();
    const QString shown = metrics.horizontalAdvance(text) > width
                              ? metrics.elidedText(text, Qt::ElideRight, width)
                              : text;
    if (align == ColumnAlign::Centre) {
        drawTextCentred(painter, left, width, fittedTop, shown);
    } else {
        drawTextTop(painter, left, fittedTop, shown);
    }
    painter.setFont(saved);
}
