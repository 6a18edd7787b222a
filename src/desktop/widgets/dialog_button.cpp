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
    const LookKey key{WidgetLook::of(*this, painter.renderHints()),
                      int(option.state),
                      int(option.features),
                      option.text,
                      option.icon.cacheKey(),
                      option.iconSize,
                      style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)};
    KeptPicture<LookKey>::putBack(painter, drawing_.picture(*this, key, [&](QPainter& p) {
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    }));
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
