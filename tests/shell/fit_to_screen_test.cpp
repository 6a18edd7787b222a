#include "shell/fit_to_screen.h"

#include <gtest/gtest.h>

#include <QDebug>

namespace {

struct FitCase {
    const char* what;
    QRect wanted;
    QRect available;
    QRect expected;
};

std::string describe(const QRect& r) {
    QString text;
    QDebug(&text) << r;
    return text.toStdString();
}

}  // namespace

TEST(FitToScreen, BringsTheStoredWindowWhollyOntoTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QRect second(1920, 0, 1280, 1024);
    const FitCase cases[] = {
        {"on the screen: kept", QRect(10, 20, 640, 480), screen, QRect(10, 20, 640, 480)},
        {"filling it exactly: kept", QRect(0, 0, 800, 600), screen, QRect(0, 0, 800, 600)},
        {"from a second monitor to the right", QRect(1300, 200, 900, 700), screen,
         QRect(0, 0, 800, 600)},
        {"hanging over the right and bottom edges", QRect(500, 400, 640, 480), screen,
         QRect(160, 120, 640, 480)},
        {"above and left of the screen", QRect(-300, -50, 640, 480), screen, QRect(0, 0, 640, 480)},
        {"from a larger screen", QRect(0, 0, 1922, 1105), screen, QRect(0, 0, 800, 600)},
        {"wider only: keeps its height and top", QRect(100, 30, 1000, 300), screen,
         QRect(0, 30, 800, 300)},
        {"on a screen that does not start at 0", QRect(0, 0, 640, 480), second,
         QRect(1920, 0, 640, 480)},
        {"below a panel at the top", QRect(0, 0, 640, 480), QRect(0, 28, 800, 572),
         QRect(0, 28, 640, 480)},
        {"no screen known: kept", QRect(1300, 200, 900, 700), QRect(), QRect(1300, 200, 900, 700)},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(describe(fitToScreen(c.wanted, c.available)), describe(c.expected)) << c.what;
    }
}
