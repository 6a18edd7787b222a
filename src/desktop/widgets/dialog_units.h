#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "desktop/widgets/dialog_metrics.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// The font the team, roster and game dialogs are laid out in.
QFont dialogFont();

// Makes a dialog's controls and places them at dialog-unit coordinates (see DialogMetrics)
// of the font the dialog is laid out in, which it gives the dialog.
class DialogUnits {
public:
    explicit DialogUnits(QDialog& dialog, const QFont& font = dialogFont());

    QRect rect(int x, int y, int width, int height) const;
    void resizeDialog(int width, int height) const;

    // Each makes a child of the dialog (or of parent) with its id as object name. A label is
    // the buddy of the next field made (an edit, drop-down or list), so it names the field to
    // a screen reader and its mnemonic, if it has one, jumps there.
    QLabel* label(const QString& text, int x, int y, int width, int height = kLabelHeight) const;
    QLabel* staticText(int id, int x, int y, int width, int height) const;
    QLineEdit* edit(int id, int maxChars, int x, int y, int width) const;
    QPushButton* button(int id, const QString& text, int x, int y, int width = kButtonWidth,
                        int height = kButtonHeight) const;
    QToolButton* arrowButton(int id, int bitmapId, bool up, int x, int y) const;
    QComboBox* dropDown(int id, int x, int y, int width) const;
    QListWidget* list(int id, int x, int y, int width, int height) const;
    QRadioButton* radio(int id, const QString& text, int x, int y, int width) const;
    QCheckBox* checkBox(int id, const QString& text, int x, int y, int width) const;
    QGroupBox* frame(const QString& title, int x, int y, int width, int height) const;
    QWidget* emblem(int id, int x, int y) const;

    static constexpr int kLabelHeight = 8;
    static constexpr int kEditHeight = 12;
    static constexpr int kButtonWidth = 44;
    static constexpr int kButtonHeight = 14;

private:
    template <typename W>
    W* place(W* control, int id, int x, int y, int width, int height) const;
    // The field the label made last names, if no other field took it first.
    template <typename W>
    W* named(W* field) const;

    QDialog& dialog_;
    mutable QLabel* pendingLabel_ = nullptr;
    mutable QString lastLabel_;  // spoken
    DialogMetrics metrics_;
};
