/*
 * Paints a ball over its flat shadow on the dialog colour and reduces the picture to at most 256
 * colours.
 */
#include "emblem.h"

#include <QPainter>

#include "basketball.h"
#include "indexed_image.h"

namespace {

constexpr int kWidth = 46;
constexpr int kHeight = 44;
const QColor kDialogFace(239, 239, 239);  // the window colour of the desktop's dialogs

}  // namespace

QImage drawEmblem() {
    return paintIndexed({kWidth, kHeight}, kDialogFace, 256, [](QPainter& painter) {
        drawBallShadow(painter, QPointF(24.5, 40.5), 17.0, 3.2, 0.45);
        drawBasketball(painter, QPointF(22.5, 20.5), 19.6);
    });
}
