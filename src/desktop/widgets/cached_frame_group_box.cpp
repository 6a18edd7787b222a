#include "desktop/widgets/cached_frame_group_box.h"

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
        const FrameKey key{WidgetLook::of(*this, painter.renderHints()), int(option.state),
                           option.text};
        KeptPicture<FrameKey>::putBack(painter, frame_.picture(*this, key, [&](QPainter& p) {
            QStyleOptionGroupBox frameOnly = option;
            frameOnly.subControls = QStyle::SC_GroupBoxFrame;
            style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &p, this);
        }));
    }
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
