#pragma once

#include <QString>

#include "desktop/platform/modal_dialog.h"
#include "gui/live/live_address.h"

class LiveServer;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QrCodeView;

// Options > Live Page...: turns the live page's server on or off, on every interface or on
// this computer only, at a port, and while it is on shows the address to open with its QR
// code. A change takes effect when the scorer presses Apply or OK.
class LivePageDialog : public ModalDialog {
    Q_OBJECT
public:
    LivePageDialog(QWidget* parent, LiveServer& server);

    // What the scorer last chose; kept for the next run of the dialog by its caller.
    struct Choice {
        bool on = false;
        live_address::Reach reach = live_address::Reach::AllInterfaces;
        quint16 port = 0;
    };
    void setChoice(const Choice& choice);
    Choice choice() const;

    // The address shown, empty while the server is off.
    QString shownAddress() const;
    bool apply();

protected:
    void setupWindow() override;

private:
    void showState();

    LiveServer& server_;
    QCheckBox* on_ = nullptr;
    QRadioButton* all_ = nullptr;
    QRadioButton* local_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* error_ = nullptr;
    QrCodeView* code_ = nullptr;
};
