#include "desktop/platform/help_request.h"

#include "desktop/platform/platform.h"

void showHelpContents(QWidget* owner) {
    platform().showHelp(owner, QString::fromLatin1(kHelpFileName));
}
