#pragma once

#include <QString>
#include <string>
#include <string_view>

// Conversions between the records' UTF-8 and the widgets' text.
inline QString toQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
// A record's text as a button or radio caption: an "&" in a name is a letter, not a mnemonic.
inline QString toCaption(std::string_view utf8) {
    return toQt(utf8).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
