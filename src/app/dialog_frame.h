#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// Pieces the program's dialogs share: the basketball emblems in the top corners around a
// dialog's heading, and push buttons carrying their control ids.
QBoxLayout* EmblemHeading(QDialog& dialog, QWidget* heading, int leftId, int rightId);
QPushButton* DialogButton(QDialog& dialog, int id, const QString& text);
// A fixed-size dialog frame: title and close button, nothing to minimize or maximize.
void UseFixedDialogFrame(QDialog& dialog);
