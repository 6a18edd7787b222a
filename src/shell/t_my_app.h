#pragma once

#include <QApplication>

class GameWindow;
class TMyWindow;

// The desktop entry's id, without ".desktop".
constexpr const char* kDesktopFileName = "com.corvane.hoopsheet";

// The application "Corvane Basketball Hoopsheet": runs the main window for the whole run.
class TMyApp : public QApplication {
    Q_OBJECT
public:
    TMyApp(int& argc, char** argv);

    // Creates and shows the main window, runs until it closes, and destroys it, which
    // writes the settings. A file given opens once the window is up: a game (.gam) as Game
    // Edit opens it, a team (.tem) in Team Edit. The result is the program's exit code.
    int run(const QString& file = QString());
    // The file given at start: a team file (.tem, in any case) in Team Edit, saved there on
    // OK; any other file as Game Edit opens a game.
    static void openFile(GameWindow& window, const QString& file);

    // Told to end by SIGTERM or SIGHUP (logout, shutdown). With nothing open but the main
    // window the program quits as Exit does. With a dialog, a question or the scoring screen
    // open, ending them would ask questions or end the game: the settings are written now and
    // the program ends by the signal at once, leaving the game being scored with its recovery
    // copy for the next start to offer back.
    static void endAtSignal(TMyWindow& window, int signal);
};
