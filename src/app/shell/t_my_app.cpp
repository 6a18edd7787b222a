#include "app/shell/t_my_app.h"

#include <QIcon>
#include <memory>

#include "app/pictures/bitmap_ids.h"
#include "app/pictures/pictures.h"
#include "app/platform/platform.h"
#include "app/shell/t_my_window.h"

TMyApp::TMyApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationName));
    setOrganizationName(QStringLiteral("Corvane Software"));
    // The basketball emblem, when the pictures are built in, is the program's icon.
    setWindowIcon(QIcon(bitmapResourcePath(bitmap_id::kBasketball)));
}

int TMyApp::run() {
    auto window = std::make_unique<TMyWindow>();
    window->show();
    const int result = exec();
    window.reset();
    return result;
}
