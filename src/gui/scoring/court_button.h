#pragma once

#include <QPushButton>

// A push button whose caption wraps onto a second line when the button is too narrow for
// it, as the scoring screen's small template buttons need. The caption stays the button's
// text, mnemonic included.
class CourtButton : public QPushButton {
    Q_OBJECT
public:
    CourtButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
