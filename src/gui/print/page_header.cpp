#include "gui/print/page_header.h"

#include <QDate>
#include <QPainter>

#include "desktop/platform/local_text.h"
#include "desktop/widgets/gdi_text.h"

namespace page_header {

PrintDate today() {
    const QDate now = QDate::currentDate();
    return {now.year(), now.month(), now.day()};
}

void drawIndented(QPainter& painter, int top, const QString& text) {
    const int width = painter.fontMetrics().horizontalAdvance(text);
    drawTextTop(painter, indentX(width, static_cast<int>(text.size())), top, text);
}

void draw(QPainter& painter, int pageRight, int top, int page, const PrintDate& date) {
    const QString dateLine = localDate(date.year, date.month, date.day);
    drawTextTop(painter, dateX(pageRight, painter.fontMetrics().horizontalAdvance(dateLine)), top,
                dateLine);
    drawIndented(painter, top, QString::fromStdString(pageText(page)));
}

}  // namespace page_header
