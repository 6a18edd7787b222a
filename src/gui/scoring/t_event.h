#pragma once

#include "desktop/platform/modal_dialog.h"

class DialogUnits;
class QPushButton;

// The Event dialog: what the clicked player did. A click on any choice closes it at once
// with the choice's id (160..188); Cancel, the Escape key or the close box give Cancel (2).
// One dialog may be run again and again: each run starts as a new one does, in the same
// native window.
class TEvent : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("TEvent", "Event");

    explicit TEvent(QWidget* parent = nullptr);

    void reject() override;
    // Ends the run as QDialog::done does, but hides the window instead of closing it.
    void done(int result) override;

protected:
    void setupWindow() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildChoices(const DialogUnits& du);
    void placeOverParent();

    QPushButton* cancel_ = nullptr;
};
