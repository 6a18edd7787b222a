#include "desktop/widgets/gdi_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

// The cell of the classic 8-point dialog font on a 96-dpi screen, in pixels.
constexpr int kDialogCellHeight = 13;

}  // namespace

QFont gdiFont(const QString& face, int height, int weight) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(weight));
    int size = height;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height) {
        font.setPixelSize(--size);
    }
    return font;
}

QString arialFace() {
    return QStringLiteral("Arial");
}

QFont arialFont(int height, int weight) {
    return gdiFont(arialFace(), height, weight);
}

QFont scoringDialogFont() {
    QFont font = arialFont(kDialogCellHeight, QFont::Normal);
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), arialFace()});
    return font;
}

void drawTextTop(QPainter& painter, int x, int top, const QString& text) {
    painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

void drawTextCentred(QPainter& painter, int left, int width, int top, const QString& text) {
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    drawTextTop(painter, left + width / 2 - textWidth / 2, top, text);
}

void drawTabbedText(QPainter& painter, int x, int top, const QString& text,
                    std::span<const int> stops, int origin) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QStringList pieces = text.split(QLatin1Char('\t'));
    int pen = x;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            int next = pen;
            for (int stop : stops) {
                if (origin + stop > pen) {
                    next = origin + stop;
                    break;
                }
            }
            pen = next;
        }
        drawTextTop(painter, pen, top, pieces[i]);
        pen += metrics.horizontalAdvance(pieces[i]);
    }
}
