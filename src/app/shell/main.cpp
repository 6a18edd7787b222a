#include "app/platform/qt_platform.h"
#include "app/shell/t_my_app.h"

int main(int argc, char** argv) {
    TMyApp app(argc, argv);
    QtPlatform desktop;
    setPlatform(&desktop);
    const int result = app.run();
    setPlatform(nullptr);
    return result;
}
