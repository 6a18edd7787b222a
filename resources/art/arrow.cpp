/*
 * Paints the upward arrow as a shaded triangle through paintIndexed and gets the downward one by
 * flipping it.
 */
#include "arrow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "indexed_image.h"

namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 9;
constexpr int kColours = 16;
const QColor kButtonFace(239, 239, 239);

}  // namespace

QImage drawArrow(bool up) {
    if (!up) {
        // Flips top to bottom only, so the gradient's lighter end stays at the tip. The recursion
        // ends after one step.
        return drawArrow(true).mirrored(false, true);
    }
    return paintIndexed({kWidth, kHeight}, kButtonFace, kColours, [](QPainter& painter) {
        QPolygonF triangle{{QPointF(7.0, 1.0), QPointF(12.5, 7.5), QPointF(1.5, 7.5)}};
        QLinearGradient shade(0, 1, 0, 7.5);
        shade.setColorAt(0.0, QColor(70, 74, 82));
        shade.setColorAt(1.0, QColor(22, 24, 28));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(triangle);
    });
}
