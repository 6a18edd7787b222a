#pragma once

#include <QString>

// What the program shows on screen and prints in the user's locale, from values the files
// keep in their own fixed form.

// The date of a file's fields as the locale writes a short date ("1/17/26", "17.01.26");
// fields that make no date, and the C locale, show it as it is stored, month/day/year.
QString localDate(int year, int month, int day);

// A number as the core writes it, with a full stop ("63.64", ".000"), with the locale's
// decimal point instead; any other text is left as it is.
QString localNumber(const QString& text);
