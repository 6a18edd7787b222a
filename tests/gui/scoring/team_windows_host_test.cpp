// The main window's side of the scoring screen: each request reaches the sheet or the editor
// of the side asked for, and nothing breaks once the window or its sheets are gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <memory>
#include <vector>

#include "gui/scoring/team_window.h"
#include "gui/scoring/team_windows_host.h"
#include "support/live_game.h"

namespace {

// Collects the regions a widget is asked to paint.
class PaintSpy : public QObject {
public:
    QRegion painted;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

class TeamWindowsHostTest : public ::testing::Test {
protected:
    Game game = liveGame();
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    TeamWindow* home = new TeamWindow(owner.get(), QString(), Side::Home, game);
    TeamWindow* visitor = new TeamWindow(owner.get(), QString(), Side::Visitor, game);
    QPoint shotPosition{200, 150};

    TeamWindowsHost host() { return TeamWindowsHost(owner.get(), home, visitor, shotPosition); }
};

TEST_F(TeamWindowsHostTest, RepaintGoesToTheSheetOfTheSideAsked) {
    owner->resize(600, 400);
    home->setGeometry(0, 0, 300, 400);
    visitor->setGeometry(300, 0, 300, 400);
    owner->show();
    settle();
    PaintSpy homeSpy;
    PaintSpy visitorSpy;
    home->viewport()->installEventFilter(&homeSpy);
    visitor->viewport()->installEventFilter(&visitorSpy);

    TeamWindowsHost h = host();
    const QRect band(0, 40, 120, 30);
    h.repaintSheet(Side::Visitor, band);
    settle();
    EXPECT_TRUE(visitorSpy.painted.contains(band.center()));
    EXPECT_TRUE(homeSpy.painted.isEmpty());

    visitorSpy.painted = QRegion();
    h.repaintSheet(Side::Home, band);
    settle();
    EXPECT_TRUE(homeSpy.painted.contains(band.center()));
    EXPECT_TRUE(visitorSpy.painted.isEmpty());
}

TEST_F(TeamWindowsHostTest, OwnerIsEnabledAndTheShotPositionIsTheCallers) {
    TeamWindowsHost h = host();
    owner->setEnabled(false);
    h.enableOwner();
    EXPECT_TRUE(owner->isEnabled());

    h.shotDialogPosition() = QPoint(12, 34);
    EXPECT_EQ(shotPosition, QPoint(12, 34));
}

TEST_F(TeamWindowsHostTest, RequestsAfterTheWindowsAreGoneAreHarmless) {
    TeamWindowsHost h = host();
    owner.reset();  // takes both sheets with it
    h.repaintSheet(Side::Home, QRect(0, 0, 10, 10));
    h.repaintSheet(Side::Visitor, QRect(0, 0, 10, 10));
    h.enableOwner();
    SUCCEED();
}

}  // namespace

namespace {

// The Floor block's columns come when the game first knows plus/minus or the clock: the sheet
// grows, is drawn again whole (its headings too) and says so, so that the main window fits
// it again; a change that leaves its size says nothing.
TEST_F(TeamWindowsHostTest, ASheetThatGrowsIsDrawnWholeAndSaysSo) {
    owner->resize(600, 400);
    home->setGeometry(0, 0, 300, 400);
    visitor->setGeometry(300, 0, 300, 400);
    owner->show();
    settle();
    int resized = 0;
    QObject::connect(home, &TeamWindow::sheetResized, [&resized] { ++resized; });
    PaintSpy homeSpy;
    home->viewport()->installEventFilter(&homeSpy);
    TeamWindowsHost h = host();
    h.gameChanged();
    settle();
    EXPECT_EQ(resized, 0);
    const QSize before = home->naturalSize();
    game.lineups.clock = {true, false, 4800, 4800};  // the scorer starts the clock
    h.gameChanged();
    settle();
    EXPECT_EQ(resized, 1);
    EXPECT_GT(home->naturalSize().width(), before.width());
    EXPECT_TRUE(homeSpy.painted.contains(QPoint(5, 5)));  // the headings' corner too
}

}  // namespace
