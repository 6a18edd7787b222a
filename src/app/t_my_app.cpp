/*
 * Names the application, then shows its window and runs the event loop, destroying the window
 * while the application object still exists.
 */
#include "app/t_my_app.h"

#include <memory>

#include "app/platform.h"
#include "app/t_my_window.h"

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationName));
    setOrganizationName(QStringLiteral("Corvane Software"));
}

int TMyApp::run() {
    auto window = std::make_unique<TMyWindow>();
    window->show();
    const int result = exec();
    window.reset();
    return result;
}
