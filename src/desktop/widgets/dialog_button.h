#pragma once

#include <QPushButton>
#include <QString>

#include "desktop/widgets/kept_picture.h"

class QAbstractButton;
class QKeyEvent;

// A dialog's push button. Enter on the button that has the focus presses it, as Space does,
// as on the classic desktop; it never presses the dialog's default button instead. The button
// does not take the default role with the focus, so a dialog without a default button has
// none for a stray Enter to press. Its drawing is kept between paints: laying its label out
// again at every paint made the labels half the cost of showing a dialog of many choices,
// and the drawing changes only with what its key holds.
class DialogButton : public QPushButton {
public:
    DialogButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the button's drawing depends on; a change of any of it draws the button again.
    struct LookKey {
        WidgetLook look;
        int state = 0;
        int features = 0;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        int underline = 0;

        bool operator==(const LookKey&) const = default;
    };

    KeptPicture<LookKey> drawing_;
};

// Presses button for a plain Enter, which it then keeps from the dialog; false for any other key.
bool clickOnEnter(QAbstractButton& button, QKeyEvent& event);
