#pragma once

#include <QLocale>

// The program's locale, as the user's desktop would set it, while it lives.
class HeldLocale {
public:
    explicit HeldLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~HeldLocale() { QLocale::setDefault(QLocale::system()); }
    HeldLocale(const HeldLocale&) = delete;
    HeldLocale& operator=(const HeldLocale&) = delete;
};
