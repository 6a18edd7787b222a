#include <QStringList>
#include <cstdlib>
#include <iostream>

#include "desktop/platform/companion_file.h"
#include "desktop/platform/display_guard.h"
#include "desktop/platform/qt_platform.h"
#include "shell/command_line.h"
#include "shell/live_publisher.h"
#include "shell/t_my_app.h"
#include "shell/translations.h"

namespace {

constexpr const char* kWithoutDisplay = "hoopsy-tool works with team and game files without one";

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// What the command line turned on for this run; says why in one line when it cannot.
bool startLivePublishing(const CommandLine& commandLine) {
    QString error;
    if (commandLine.livePort() != 0 &&
        !livePublisher().startServer(commandLine.liveAddress(), commandLine.livePort(), error)) {
        std::cerr << "hoopsy: the live page cannot listen at port " << commandLine.livePort()
                  << ": " << error.toStdString() << '\n';
        return false;
    }
    if (!commandLine.liveFolder().isEmpty() &&
        !livePublisher().startFolder(commandLine.liveFolder(), error)) {
        std::cerr << "hoopsy: the live folder cannot be written: " << error.toStdString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything needs a display; the file is made absolute before any file
    // chooser can move the current folder.
    const CommandLine commandLine(argumentsOf(argc, argv), QStringLiteral(HOOPSY_VERSION));
    if (!commandLine.startsProgram()) {
        std::cout << commandLine.output().toStdString();
        std::cerr << commandLine.errors().toStdString();
        return commandLine.exitCode();
    }
    DisplayGuard guard("hoopsy", kWithoutDisplay);
    TMyApp app(argc, argv);
    guard.done();
    installTranslations(app, QLocale::system(), programDataDirectories());
    app.setApplicationVersion(QStringLiteral(HOOPSY_VERSION));
    QtPlatform desktop;
    setPlatform(&desktop);
    if (!startLivePublishing(commandLine)) {
        setPlatform(nullptr);
        return EXIT_FAILURE;
    }
    const int result = app.run(commandLine.gameFile());
    livePublisher().stopAll();
    setPlatform(nullptr);
    return result;
}
