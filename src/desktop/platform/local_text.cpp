#include "desktop/platform/local_text.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

QString localDate(int year, int month, int day) {
    const QDate date(year, month, day);
    const QLocale locale;
    // Without a locale of the user's (C, POSIX) the program writes dates as it stores them.
    if (!date.isValid() || locale.language() == QLocale::C) {
        return QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year);
    }
    return locale.toString(date, QLocale::ShortFormat);
}

QString localNumber(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]*\\.[0-9]+$"));
    const QString point = QLocale().decimalPoint();
    if (point == QStringLiteral(".") || !decimal.match(text).hasMatch()) {
        return text;
    }
    QString local = text;
    local.replace(QLatin1Char('.'), point);
    return local;
}
