#pragma once

#include <QString>
#include <string>

// Conversions between the records' UTF-8 and the widgets' text.
inline QString toQt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
