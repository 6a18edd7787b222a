#pragma once

#include <QString>

class QLabel;

// Shows lines of text in a fixed-size label without cutting them off: the type is made
// smaller, down to a readable floor, until the widest line fits; a line still too wide
// after that ends in an ellipsis and the label's tool tip holds the whole text.
void showFittedText(QLabel& label, const QString& text);

class QRadioButton;

// The same for a radio button's caption beside its indicator. The text is shown as it
// stands: an "&" in it is a letter, not a mnemonic.
void showFittedCaption(QRadioButton& radio, const QString& text);

class QLineEdit;

// Puts text into an edit field with the caret at its start, so a text longer than the
// field shows its beginning rather than its tail.
void showEditText(QLineEdit& edit, const QString& text);

// Gives the edit the focus with its whole text selected, as the classic dialog manager does
// for the edit a dialog opens in, so that typing replaces the text (a full field would take no
// key at all); the caret stays at the start, so a long text still shows its beginning.
void focusWithTextSelected(QLineEdit& edit);
