/*
 * Runs setupWindow() before the platform shows the dialog, and returns that run's result.
 */
#include "app/modal_dialog.h"

#include "app/platform.h"

int ModalDialog::execute() {
    setupWindow();
    return platform().execDialog(*this);
}
