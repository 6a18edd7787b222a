#include "desktop/widgets/plain_mnemonic.h"

#include <QAbstractButton>
#include <QKeyEvent>

QChar mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                return caption[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

bool clickByPlainMnemonic(const QKeyEvent& event, const QList<QAbstractButton*>& buttons) {
    const auto modifiers = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (modifiers != Qt::NoModifier || event.text().size() != 1) {
        return false;
    }
    const QChar key = event.text()[0].toUpper();
    for (QAbstractButton* button : buttons) {
        if (button->isEnabled() && mnemonicOf(button->text()) == key) {
            button->click();
            return true;
        }
    }
    return false;
}
