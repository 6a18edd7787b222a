#pragma once

#include <QString>

class QWidget;

// Tells the user that a command is part of the program but cannot be used in this build.
void showNotAvailable(QWidget* owner, const QString& command);
