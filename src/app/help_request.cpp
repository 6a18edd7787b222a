/*
 * Passes the request to the platform layer with the fixed help file name.
 */
#include "app/help_request.h"

#include "app/platform.h"

void ShowHelpContents(QWidget* owner) {
    platform().showHelp(owner, QString::fromLatin1(kHelpFileName));
}
