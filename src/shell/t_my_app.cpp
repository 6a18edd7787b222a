#include "shell/t_my_app.h"

#include <QFileInfo>
#include <QIcon>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "desktop/pictures/bitmap_ids.h"
#include "desktop/pictures/pictures.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/termination_signals.h"
#include "desktop/sound/sound_service.h"
#include "shell/game_commands.h"
#include "shell/game_recovery.h"
#include "shell/t_my_window.h"
#include "shell/team_commands.h"

namespace {

// How long a cue that is playing when the program is told to end is given before asking
// again.
constexpr int kCueRetryMs = 50;
// The event loop level of the main window alone: no dialog, question or chooser is open.
constexpr int kMainLoopOnly = 1;
constexpr const char* kTeamSuffix = "tem";

}  // namespace

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationName));
    setOrganizationName(QStringLiteral("Corvane Software"));
    // The desktop entry's id, so a dock or task bar puts the windows under the launcher (the
    // X11 class is the program's own name, which the entry gives as StartupWMClass).
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // The basketball emblem, when the pictures are built in, is the program's icon.
    setWindowIcon(QIcon(bitmapResourcePath(bitmap_id::kBasketball)));
}

void TMyApp::openFile(GameWindow& window, const QString& file) {
    if (QFileInfo(file).suffix().compare(QLatin1String(kTeamSuffix), Qt::CaseInsensitive) == 0) {
        team_commands::editTeamFile(window, file);
    } else {
        game_commands::editGame(window, file);
    }
}

void TMyApp::endAtSignal(TMyWindow& window, int signal) {
    // A cue plays before the action it opens (a dialog's OK): let that action be done.
    if (soundService().isPlaying()) {
        QTimer::singleShot(kCueRetryMs, &window,
                           [&window, signal] { endAtSignal(window, signal); });
        return;
    }
    if (!window.gameInProgress() && QThread::currentThread()->loopLevel() == kMainLoopOnly) {
        window.close();
        QCoreApplication::exit(EXIT_SUCCESS);
        return;
    }
    window.saveSettings();
    TerminationSignals::endBy(signal);
}

int TMyApp::run(const QString& file) {
    auto window = std::make_unique<TMyWindow>();
    TMyWindow* shown = window.get();
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::received, shown,
            [shown](int signal) { endAtSignal(*shown, signal); });
    window->show();
    // Once the window stands: the file given opens, a game as Game Edit opens it (offering its
    // recovery copy), a team as Team Edit does; or else the games a crash interrupted are
    // offered back.
    QTimer::singleShot(0, shown, [shown, file] {
        if (file.isEmpty()) {
            offerRecoveryAtStart(*shown);
        } else {
            openFile(*shown, file);
        }
    });
    const int result = exec();
    window.reset();
    return result;
}
