#include "app/platform/modal_dialog.h"

#include "app/platform/platform.h"

int ModalDialog::execute() {
    setupWindow();
    return platform().execDialog(*this);
}
