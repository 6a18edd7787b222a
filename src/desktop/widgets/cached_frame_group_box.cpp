#include "desktop/widgets/cached_frame_group_box.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

CachedFrameGroupBox::CachedFrameGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void CachedFrameGroupBox::paintEvent(QPaintEvent* event) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // A check box in the title changes the frame's cut-out; such a box is drawn as it always is.
    if (option.subControls.testFlag(QStyle::SC_GroupBoxCheckBox)) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    if (option.subControls.testFlag(QStyle::SC_GroupBoxFrame)) {
        const QPixmap& picture = frame(option, painter.renderHints());
        // Put back pixel for pixel: a widget's painter comes smoothing pictures, and its
        // smoothing path hands a picture this tall to a thread pool, at many times the cost.
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(0, 0, picture);
        painter.setRenderHints(hints);
    }
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

CachedFrameGroupBox::FrameKey CachedFrameGroupBox::keyFor(const QStyleOptionGroupBox& option,
                                                          QPainter::RenderHints hints) const {
    return {size(),  int(option.state),     palette().cacheKey(), font().key(), option.text,
            style(), int(option.direction), devicePixelRatio(),   int(hints)};
}

const QPixmap& CachedFrameGroupBox::frame(const QStyleOptionGroupBox& option,
                                          QPainter::RenderHints hints) {
    const FrameKey key = keyFor(option, hints);
    if (frame_.isNull() || !(key == frameKey_)) {
        frame_ = QPixmap(size() * key.pixelRatio);
        frame_.setDevicePixelRatio(key.pixelRatio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        // As the painter on the box itself starts.
        painter.setRenderHints(hints);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        QStyleOptionGroupBox frameOnly = option;
        frameOnly.subControls = QStyle::SC_GroupBoxFrame;
        style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &painter, this);
        frameKey_ = key;
    }
    return frame_;
}
