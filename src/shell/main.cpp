#include <QFileInfo>
#include <QStringList>
#include <cstring>
#include <iostream>

#include "desktop/platform/display_guard.h"
#include "desktop/platform/qt_platform.h"
#include "shell/t_my_app.h"

namespace {

constexpr const char* kUsage =
    "usage: hoopsy [FILE.gam]\n"
    "  Basketball Hoopsheet. With a game file, opens that game as File > Game > Edit does.\n"
    "  --version  print the version\n"
    "  --help     print this text\n";

constexpr const char* kWithoutDisplay = "hoopsy-tool works with team and game files without one";

// --version and --help are answered before anything needs a display.
bool answeredAtOnce(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "hoopsy " << HOOPSY_VERSION << "\n";
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kUsage;
            return true;
        }
    }
    return false;
}

// The game file among the arguments Qt left: the first that is not an option, made absolute
// before any file chooser can move the current folder.
QString gameFileArgument(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].startsWith(QLatin1Char('-'))) {
            return QFileInfo(arguments[i]).absoluteFilePath();
        }
    }
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredAtOnce(argc, argv)) {
        return 0;
    }
    DisplayGuard guard("hoopsy", kWithoutDisplay);
    TMyApp app(argc, argv);
    guard.done();
    app.setApplicationVersion(QStringLiteral(HOOPSY_VERSION));
    QtPlatform desktop;
    setPlatform(&desktop);
    const int result = app.run(gameFileArgument(QCoreApplication::arguments()));
    setPlatform(nullptr);
    return result;
}
