#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QToolButton;
class QWidget;
class TStatic256;

// Pieces the program's dialogs share: the basketball emblems in the top corners around a
// dialog's heading, and push buttons carrying their control ids.
QBoxLayout* emblemHeading(QDialog& dialog, QWidget* heading, int leftId, int rightId);
QPushButton* dialogButton(QDialog& dialog, int id, const QString& text);
// The basketball emblem picture control; its size hint is the picture's size.
TStatic256* basketballEmblem(QWidget* parent, int id);
// A period or season arrow that takes no focus (a dialog may give it the focus; Enter then
// presses it). The arrow faces are optional decoration: without the built-in picture the style
// draws its own arrow.
QToolButton* arrowButton(QWidget* parent, int id, int bitmapId, bool up);
// A fixed-size dialog frame: title and close button, nothing to minimize or maximize.
void useFixedDialogFrame(QDialog& dialog);
