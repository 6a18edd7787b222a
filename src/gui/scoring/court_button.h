#pragma once

#include <QPushButton>
#include <QTimer>

// A push button whose caption wraps onto a second line when the button is too narrow for
// it, as the scoring screen's small template buttons need. The caption stays the button's
// text, mnemonic included.
//
// Its Alt mnemonic clicks it at once, as InstantMnemonics makes other buttons do: on the
// scoring screen the animated click delayed an event's recording past several frames. The
// button is drawn pressed for that tenth of a second after the click instead, as feedback
// only: its pressed state is left to the mouse. A click with the mouse acts before the button
// is drawn raised again, which it is with the next paint.
class CourtButton : public QPushButton {
    Q_OBJECT
public:
    CourtButton(const QString& caption, QWidget* parent);

    bool flashing() const { return flash_.isActive(); }

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer flash_;
};
