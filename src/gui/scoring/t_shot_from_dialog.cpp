#include "gui/scoring/t_shot_from_dialog.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/scoring/shot_zone.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"

namespace {

const QPoint kBasket(court_picture::kBasketX, court_picture::kBasketY);

QPoint toPoint(ShotSpot s) {
    return QPoint(s.x, s.y);
}

// The zone key a key press stands for, 0 for none. With Num Lock off the keypad sends its
// arrows and page keys, which stand for the digits printed on them.
int zoneKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        return key - Qt::Key_0;
    }
    if (!(event.modifiers() & Qt::KeypadModifier)) {
        return 0;
    }
    struct KeypadKey {
        int key;
        int digit;
    };
    constexpr KeypadKey kWithoutNumLock[] = {
        {Qt::Key_End, 1},  {Qt::Key_Down, 2},  {Qt::Key_PageDown, 3},
        {Qt::Key_Left, 4}, {Qt::Key_Clear, 5}, {Qt::Key_Right, 6},
        {Qt::Key_Home, 7}, {Qt::Key_Up, 8},    {Qt::Key_PageUp, 9},
    };
    for (const KeypadKey& k : kWithoutNumLock) {
        if (k.key == key) {
            return k.digit;
        }
    }
    return 0;
}

}  // namespace

TShotFromDialog::TShotFromDialog(QWidget* parent, ThreePointArc threePointArc, ShotSpot start,
                                 QPoint& rememberedPosition, bool threePointer)
    : ModalDialog(parent),
      threePointArc_(threePointArc),
      threePointer_(threePointer),
      spot_(start),
      current_(toPoint(start)),
      remembered_(rememberedPosition) {
    setObjectName(QStringLiteral("TShotFromDialog"));
    setHelpPage(*this, help_page::kShotLocation);
    setWindowTitle(tr(kCaption));
    if (QImage court; LoadDibResource(uprightCourtId(threePointArc), court)) {
        picture_ = displayBitmap(court);  // drawn on every move of the pointer
    }
    setFixedSize(court_picture::kWidth * kZoom, court_picture::kHeight * kZoom);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void TShotFromDialog::setupWindow() {
    move(remembered_);
}

void TShotFromDialog::render(QPainter& painter, const QRect& area, const QImage& picture,
                             QPoint point) {
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(static_cast<double>(area.width()) / court_picture::kWidth,
                  static_cast<double>(area.height()) / court_picture::kHeight);
    if (!picture.isNull()) {
        painter.drawImage(0, 0, picture);
    }
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(point, kBasket);
    painter.restore();
}

void TShotFromDialog::paintEvent(QPaintEvent*) {
    // Only once the window stands where the desktop put it is the spot's screen position known.
    if (!pointerPlaced_) {
        pointerPlaced_ = true;
        QCursor::setPos(mapToGlobal(toWindow(current_)));
    }
    QPainter painter(this);
    render(painter, rect(), picture_, current_);
}

void TShotFromDialog::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = toPicture(event->position().toPoint());
    if (point == current_) {
        return;
    }
    // The old line and the new one both lie in the box spanned by the two points and the basket.
    const QRect old = QRect(toWindow(current_), toWindow(kBasket)).normalized();
    const QRect now = QRect(toWindow(point), toWindow(kBasket)).normalized();
    current_ = point;
    update(old.united(now).adjusted(-kZoom, -kZoom, kZoom, kZoom));
}

void TShotFromDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        ModalDialog::mousePressEvent(event);
        return;
    }
    take(toPicture(event->position().toPoint()));
}

void TShotFromDialog::keyPressEvent(QKeyEvent* event) {
    if (const int key = zoneKey(*event); key != 0) {
        take(toPoint(*shot_zone::spotFor(key, threePointer_, threePointArc_)));
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        take(current_);
        return;
    }
    ModalDialog::keyPressEvent(event);
}

void TShotFromDialog::take(QPoint picturePoint) {
    spot_ = ShotSpot{static_cast<std::int16_t>(picturePoint.x()),
                     static_cast<std::int16_t>(picturePoint.y())};
    clicked_ = true;
    done(dialog_result::kOk);
}

void TShotFromDialog::done(int result) {
    remembered_ = pos();
    unsetCursor();
    ModalDialog::done(result == dialog_result::kOk && clicked_ ? dialog_result::kOk
                                                               : dialog_result::kCancel);
}
