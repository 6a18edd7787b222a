#pragma once

#include <QApplication>

// The application "Corvane Basketball Hoopsheet": runs the main window for the whole run.
class TMyApp : public QApplication {
    Q_OBJECT
public:
    TMyApp(int& argc, char** argv);

    // Creates and shows the main window, runs until it closes, and destroys it, which
    // writes the settings. A game file given opens as Game Edit opens it, once the window is
    // up. The result is the program's exit code.
    int run(const QString& gameFile = QString());
};
