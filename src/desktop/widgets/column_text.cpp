#include "desktop/widgets/column_text.h"

#include <QFontMetrics>
#include <QPainter>

#include "desktop/widgets/gdi_text.h"

namespace {

constexpr int kSmallestNumerator = 2;
constexpr int kSmallestDenominator = 3;

void drawAligned(QPainter& painter, int left, int width, int top, const QString& text,
                 int textWidth, ColumnAlign align) {
    const int x = align == ColumnAlign::Centre ? left + width / 2 - textWidth / 2 : left;
    drawTextTop(painter, x, top, text);
}

}  // namespace

void drawColumnText(QPainter& painter, int left, int width, int top, const QString& text,
                    ColumnAlign align) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    if (textWidth <= width) {
        drawAligned(painter, left, width, top, text, textWidth, align);
        return;
    }
    const QFont saved = painter.font();
    QFont font = saved;
    const int floor = saved.pixelSize() * kSmallestNumerator / kSmallestDenominator;
    while (font.pixelSize() > floor &&
           QFontMetrics(font, painter.device()).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    const QFontMetrics fitted = painter.fontMetrics();
    // On the same baseline as the text beside it.
    const int fittedTop = top + metrics.ascent() - fitted.ascent();
    const QString shown = fitted.horizontalAdvance(text) > width
                              ? fitted.elidedText(text, Qt::ElideRight, width)
                              : text;
    drawAligned(painter, left, width, fittedTop, shown, fitted.horizontalAdvance(shown), align);
    painter.setFont(saved);
}
