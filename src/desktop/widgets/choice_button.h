#pragma once

#include <QRadioButton>

// One choice of a group of radio buttons. Tab into the group lands on the choice that is
// checked, as on the classic desktop, not on the group's first one: Space there then keeps
// what is chosen instead of changing it.
class ChoiceButton : public QRadioButton {
public:
    ChoiceButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QAbstractButton* checkedChoice() const;
};
