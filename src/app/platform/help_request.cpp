/*
 * Passes the fixed help file name to the installed platform.
 */
#include "app/platform/help_request.h"

#include "app/platform/platform.h"

void showHelpContents(QWidget* owner) {
    platform().showHelp(owner, QString::fromLatin1(kHelpFileName));
}
