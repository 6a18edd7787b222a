#pragma once

#include <QDialog>

#include "desktop/platform/dialog_result.h"

// A dialog run modally through the platform. setupWindow fills the controls just before
// the dialog shows, so a caller may change what it was given between construction and run.
class ModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModalDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    DialogResult execute();

protected:
    virtual void setupWindow() {}
    // F1 opens the help at the dialog's page (setHelpPage), or at the contents, as in the
    // main window, whose own F1 a dialog's run blocks.
    void keyPressEvent(QKeyEvent* event) override;
};
