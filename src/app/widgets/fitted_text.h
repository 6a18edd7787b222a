#pragma once

#include <QString>

class QLabel;

// Shows lines of text in a fixed-size label without cutting them off: the type is made
// smaller, down to a readable floor, until the widest line fits; a line still too wide
// after that ends in an ellipsis and the label's tool tip holds the whole text.
void showFittedText(QLabel& label, const QString& text);

class QLineEdit;

// Puts text into an edit field with the caret at its start, so a text longer than the
// field shows its beginning rather than its tail.
void showEditText(QLineEdit& edit, const QString& text);
