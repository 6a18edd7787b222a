/*
 * Puts the command's name into a fixed sentence and shows it with an OK button.
 */
#include "app/platform/not_available.h"

#include "app/platform/platform.h"

void showNotAvailable(QWidget* owner, const QString& command) {
    platform().messageBox(owner, QStringLiteral("%1 is not available yet.").arg(command), QString(),
                          MessageButtons::Ok, MessageIcon::Information);
}
