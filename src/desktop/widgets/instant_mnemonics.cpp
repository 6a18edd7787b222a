#include "desktop/widgets/instant_mnemonics.h"

#include <QAbstractButton>
#include <QShortcutEvent>

bool InstantMnemonics::isUnambiguousShortcut(const QEvent& event) {
    return event.type() == QEvent::Shortcut &&
           !static_cast<const QShortcutEvent&>(event).isAmbiguous();
}

bool InstantMnemonics::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !isUnambiguousShortcut(*event)) {
        return false;
    }
    button->click();  // does nothing while the button is disabled
    return true;
}
