#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The base name of the program's translation files: hoopsheet_de.qm, ...
inline constexpr const char* kTranslationBaseName = "hoopsheet";

// Installs into app the translations for the locale's languages, in the user's order of
// preference: the program's own from the first of dirs that holds one, and Qt's own (its
// standard buttons and choosers) from Qt's translations folder when that is installed. English,
// the language of the source, needs none. Returns the path of the program's translation
// loaded, empty when there is none for the locale.
QString installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& dirs);
