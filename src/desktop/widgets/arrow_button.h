#pragma once

#include <QToolButton>

// A small arrow button stepping a value. Where it takes the focus, Enter on it presses it as
// Space does, not the dialog's default button.
class ArrowButton : public QToolButton {
public:
    explicit ArrowButton(QWidget* parent) : QToolButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
