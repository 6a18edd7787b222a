#pragma once

class QLineEdit;

// Text an edit may hold is text the team and game files can store: Windows-1252 characters
// only, at most maxChars of them. Typing or pasting anything else is refused. Called again,
// it changes the limit.
void limitToFileText(QLineEdit& edit, int maxChars);
