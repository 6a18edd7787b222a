// Prints the main window's menu bar in the language the environment asks for, after loading
// the translations as hoopsy does: "loaded: PATH", one line per menu title
// (with its English object name), whether Qt's German catalogue is installed and one of Qt's
// own texts, for translation_test.cpp to read.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <iostream>

#include "shell/main_menu.h"
#include "shell/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString loaded =
        installTranslations(app, QLocale::system(),
                            {app.applicationDirPath(), QString::fromLatin1(HOOPSY_RUNTIME_DIR)});
    QMainWindow window;
    const MainMenu menu = buildMainMenu(window, [](int) {});
    QStringList lines{QStringLiteral("loaded: ") + loaded};
    for (const QMenu* popup : menu.menus) {
        lines << popup->objectName() + QStringLiteral(": ") + popup->title();
    }
    // Qt's own texts, translated when Qt's German catalogue is installed.
    const bool qtGerman = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                        QStringLiteral("/qtbase_de.qm"));
    lines << QStringLiteral("qtbase_de: ") + (qtGerman ? QStringLiteral("installed") : QString());
    lines << QStringLiteral("qt: ") + QCoreApplication::translate("QPlatformTheme", "Cancel");
    std::cout << lines.join(QLatin1Char('\n')).toStdString() << '\n';
    return 0;
}
