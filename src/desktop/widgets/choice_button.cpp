#include "desktop/widgets/choice_button.h"

#include <QButtonGroup>
#include <QFocusEvent>

void ChoiceButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!tabbed || isChecked()) {
        return;
    }
    if (QAbstractButton* checked = checkedChoice(); checked && checked->isEnabled()) {
        checked->setFocus(event->reason());
    }
}

QAbstractButton* ChoiceButton::checkedChoice() const {
    if (group()) {
        return group()->checkedButton();
    }
    if (!autoExclusive() || !parentWidget()) {
        return nullptr;
    }
    for (auto* sibling : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && sibling->isChecked()) {
            return sibling;
        }
    }
    return nullptr;
}
