#include "desktop/platform/help_request.h"

#include <QVariant>
#include <QWidget>

#include "desktop/platform/platform.h"

namespace {
constexpr const char* kHelpPageProperty = "hoopsyHelpPage";
}  // namespace

void showHelpContents(QWidget* owner) {
    platform().showHelp(owner, QString::fromLatin1(kHelpFileName), QString());
}

void setHelpPage(QWidget& window, const char* page) {
    window.setProperty(kHelpPageProperty, QString::fromLatin1(page));
}

QString helpPageOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString page = w->property(kHelpPageProperty).toString();
        if (!page.isEmpty()) {
            return page;
        }
    }
    return QString();
}

void showHelpFor(QWidget* widget) {
    platform().showHelp(widget, QString::fromLatin1(kHelpFileName), helpPageOf(widget));
}
