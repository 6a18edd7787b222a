#pragma once

#include <QString>
#include <string>

class QLineEdit;

// Text an edit may hold is text the team and game files can store: Windows-1252 characters
// only, at most maxChars of them. Typing or pasting anything else is refused.
void limitToFileText(QLineEdit& edit, int maxChars);

// Conversions between the records' UTF-8 and the widgets' text.
inline QString toQt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
