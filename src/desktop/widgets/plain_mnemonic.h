#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QAbstractButton;
class QKeyEvent;

// The character after a single '&' of a caption, upper-cased; null when there is none.
QChar mnemonicOf(const QString& caption);

// As on the classic desktop, a button's mnemonic works without Alt in a dialog when the focus
// is not in a text field (a text field takes the key before the dialog sees it). Clicks the
// first enabled button whose mnemonic is the key typed without Alt or Ctrl; returns whether
// one was clicked.
bool clickByPlainMnemonic(const QKeyEvent& event, const QList<QAbstractButton*>& buttons);
