#include "app/shell/t_my_app.h"

#include <QIcon>
#include <QTimer>
#include <memory>

#include "app/pictures/bitmap_ids.h"
#include "app/pictures/pictures.h"
#include "app/platform/platform.h"
#include "app/shell/game_commands.h"
#include "app/shell/game_recovery.h"
#include "app/shell/t_my_window.h"

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationName));
    setOrganizationName(QStringLiteral("Corvane Software"));
    // The basketball emblem, when the pictures are built in, is the program's icon.
    setWindowIcon(QIcon(bitmapResourcePath(bitmap_id::kBasketball)));
}

int TMyApp::run(const QString& gameFile) {
    auto window = std::make_unique<TMyWindow>();
    window->show();
    // Once the window stands: the game file given opens as Game Edit opens it (offering its
    // recovery copy), or else the games a crash interrupted are offered back.
    TMyWindow* shown = window.get();
    QTimer::singleShot(0, shown, [shown, gameFile] {
        if (gameFile.isEmpty()) {
            offerRecoveryAtStart(*shown);
        } else {
            game_commands::editGame(*shown, gameFile);
        }
    });
    const int result = exec();
    window.reset();
    return result;
}
