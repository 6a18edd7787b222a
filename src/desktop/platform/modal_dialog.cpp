#include "desktop/platform/modal_dialog.h"

#include <QKeyEvent>

#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"

DialogResult ModalDialog::execute() {
    setupWindow();
    return platform().execDialog(*this);
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelpFor(this);
        return;
    }
    QDialog::keyPressEvent(event);
}
