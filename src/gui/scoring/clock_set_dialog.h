#pragma once

#include "desktop/platform/modal_dialog.h"

class QLineEdit;

// Sets the game clock exactly: the time left as the clock shows it ("7:42", "42.3"). OK
// takes a time only when it reads as one; the dialog then ends with 1.
class ClockSetDialog : public ModalDialog {
    Q_OBJECT
public:
    ClockSetDialog(QWidget* parent, int tenths, int lengthTenths);

    int tenths() const { return tenths_; }

private:
    void accept() override;

    QLineEdit* field_ = nullptr;
    int tenths_;
    int lengthTenths_;
};
