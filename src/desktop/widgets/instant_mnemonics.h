#pragma once

#include <QObject>

class QEvent;

// A push button answers its Alt mnemonic with an animated click: drawn pressed at once, it
// acts a tenth of a second later, and a mouse click meanwhile is lost. Buttons watched by this
// filter act at once instead, as a click with the mouse does. An ambiguous mnemonic (two
// buttons sharing a letter) still moves the focus between them.
class InstantMnemonics : public QObject {
    Q_OBJECT
public:
    explicit InstantMnemonics(QObject* parent) : QObject(parent) {}

    // True for the event of a mnemonic that belongs to one button only.
    static bool isUnambiguousShortcut(const QEvent& event);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
