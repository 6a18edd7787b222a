#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "desktop/widgets/widget_look.h"

// A widget's drawing kept between paints for as long as its key stays the same: styles draw
// frames and labels afresh at every paint, which made them most of the cost of showing a
// dialog of many groups and buttons.
template <typename Key>
class KeptPicture {
public:
    // The picture for key: the kept one, or one drawn afresh by draw(painter) on a
    // transparent picture of the key's size when the key changed. The painter starts as the
    // widget's own painter does: its hints, font and foreground.
    template <typename Draw>
    const QPixmap& picture(const QWidget& widget, const Key& key, Draw draw) {
        if (picture_.isNull() || !(key == key_)) {
            const WidgetLook& look = key.look;
            picture_ = QPixmap(look.size * look.pixelRatio);
            picture_.setDevicePixelRatio(look.pixelRatio);
            picture_.fill(Qt::transparent);
            QPainter painter(&picture_);
            painter.setRenderHints(QPainter::RenderHints(look.hints));
            painter.setFont(widget.font());
            painter.setPen(widget.palette().color(widget.foregroundRole()));
            draw(painter);
            key_ = key;
        }
        return picture_;
    }

    // Puts picture back pixel for pixel: a widget's painter comes smoothing pictures, and its
    // smoothing path hands a tall picture to a thread pool, at many times the cost.
    static void putBack(QPainter& painter, const QPixmap& picture) {
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(0, 0, picture);
        painter.setRenderHints(hints);
    }

private:
    QPixmap picture_;
    Key key_;
};
