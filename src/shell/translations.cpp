#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr const char* kQtBaseName = "qtbase";
constexpr const char* kPrefix = "_";

// A translator parented to app when a file for the locale is found, else nothing.
QTranslator* loadInto(QCoreApplication& app, const QLocale& locale, const QString& baseName,
                      const QString& dir) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, baseName, QString::fromLatin1(kPrefix), dir) &&
        QCoreApplication::installTranslator(translator)) {
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

QString installTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& dirs) {
    // Qt's own in the language the program's was found in, and only then, so Qt's buttons
    // never speak another language than the program's texts.
    for (const QString& dir : dirs) {
        if (QTranslator* own =
                loadInto(app, locale, QString::fromLatin1(kTranslationBaseName), dir)) {
            loadInto(app, QLocale(own->language()), QString::fromLatin1(kQtBaseName),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return own->filePath();
        }
    }
    return {};
}
