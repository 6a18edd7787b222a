#pragma once

#include <QPushButton>

class QAbstractButton;
class QKeyEvent;

// A dialog's push button. Enter on the button that has the focus presses it, as Space does,
// as on the classic desktop; it never presses the dialog's default button instead. The button
// does not take the default role with the focus, so a dialog without a default button has
// none for a stray Enter to press.
class DialogButton : public QPushButton {
public:
    DialogButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Presses button for a plain Enter, which it then keeps from the dialog; false for any other key.
bool clickOnEnter(QAbstractButton& button, QKeyEvent& event);
