#include "desktop/widgets/dialog_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

DialogButton::DialogButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
}

void DialogButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QPushButton::keyPressEvent(event);
    }
}

void DialogButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    const LookKey key = keyFor(option, hints);
    if (drawing_.isNull() || !(key == drawingKey_)) {
        drawing_ = QPixmap(size() * key.pixelRatio);
        drawing_.setDevicePixelRatio(key.pixelRatio);
        drawing_.fill(Qt::transparent);
        QStylePainter onPicture(&drawing_, this);
        onPicture.setRenderHints(hints);  // as the painter on the button itself starts
        onPicture.drawControl(QStyle::CE_PushButton, option);
        drawingKey_ = key;
    }
    // Put back pixel for pixel: a widget's painter comes smoothing pictures.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, drawing_);
}

DialogButton::LookKey DialogButton::keyFor(const QStyleOptionButton& option,
                                           QPainter::RenderHints hints) const {
    return {size(),
            int(option.state),
            int(option.features),
            option.text,
            option.icon.cacheKey(),
            option.iconSize,
            palette().cacheKey(),
            font().key(),
            style(),
            int(option.direction),
            style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this),
            devicePixelRatio(),
            int(hints)};
}

bool clickOnEnter(QAbstractButton& button, QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain) {
        return false;
    }
    button.click();
    event.accept();
    return true;
}
