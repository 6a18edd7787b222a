// The game layout: on a 1366 x 768 screen and larger, the court and every row of both sheets
// are in view at once; the scoring screen keeps its place and size from one game to the next.
#include <QDir>
#include <QScreen>
#include <memory>

#include "core/records/screen_placement.h"
#include "gui/scoring/team_window.h"
#include "shell/app_ids.h"
#include "shell/game_layout.h"
#include "shell/scoring_session.h"
#include "support/court_fixture.h"
#include "support/window_fixture.h"

namespace {

// The largest roster a sheet is laid out for here: fifteen rows.
constexpr int kRosterRows = 15;

Game fullRosters() {
    return liveGameOf(kRosterRows);
}

struct Desk {
    const char* name;
    QRect available;  // the screen less a panel
};

class GameLayoutOnScreen : public testing::TestWithParam<Desk> {};

// A window manager's frame and the main window's menu bar, as a common desktop draws them.
const QMargins kFrame(4, 26, 4, 4);
constexpr int kMenuBar = 24;

TEST_P(GameLayoutOnScreen, CourtAndEveryRowOfBothSheetsAreInView) {
    Game game = fullRosters();
    TeamWindow sheet(nullptr, QString(), Side::Home, game);
    LeagueRules rules;
    AppSettings settings;
    RecordingHost host;
    Court court(nullptr, game, rules, settings, host);
    const QRect available = GetParam().available;

    const game_layout::Arrangement a = game_layout::arrange(
        {available, kFrame, kFrame, sheet.naturalSize(), court.minimumSize(), court.maximumSize()});

    const QRect mainOuter = a.main.marginsAdded(kFrame);
    const QRect screenOuter = a.screen.marginsAdded(kFrame);
    EXPECT_TRUE(available.contains(mainOuter)) << mainOuter.x() << "," << mainOuter.width();
    EXPECT_TRUE(available.contains(screenOuter)) << screenOuter.x() << "," << screenOuter.width();
    EXPECT_FALSE(mainOuter.intersects(screenOuter));
    EXPECT_GE(a.screen.width(), court.minimumWidth());
    EXPECT_GE(a.screen.height(), court.minimumHeight());
    EXPECT_LE(a.screen.width(), court.maximumWidth());

    // Both sheets drawn whole in the client area, at a size still to be read.
    const QSize client(a.main.width(), a.main.height() - kMenuBar);
    const double zoom = game_layout::sheetZoom(client, sheet.naturalSize());
    EXPECT_GT(zoom, game_layout::kSmallestZoom);
    EXPECT_LE(2 * sheet.naturalSize().width() * zoom, client.width());
    EXPECT_LE(sheet.naturalSize().height() * zoom, client.height());
}

INSTANTIATE_TEST_SUITE_P(Screens, GameLayoutOnScreen,
                         testing::Values(Desk{"Laptop", QRect(0, 0, 1366, 728)},
                                         Desk{"FullHd", QRect(0, 0, 1920, 1040)},
                                         Desk{"SecondMonitor", QRect(1920, 32, 2560, 1408)}),
                         [](const testing::TestParamInfo<Desk>& param) {
                             return std::string(param.param.name);
                         });

TEST(GameLayout, LargerScreensGiveTheCourtTheRoomTheSheetsLeave) {
    const QSize sheet(570, 640);
    const QSize smallest(430, 370);
    const QSize largest(1075, 925);
    const auto screenOn = [&](int width, int height = 1040) {
        return game_layout::arrange(
                   {QRect(0, 0, width, height), QMargins(), QMargins(), sheet, smallest, largest})
            .screen;
    };
    EXPECT_EQ(screenOn(1366).size(), smallest);  // the sheets are drawn smaller instead
    EXPECT_EQ(screenOn(1920).width(), 1920 - 2 * 570);
    EXPECT_EQ(screenOn(1920).right(), 1919);
    // Grown evenly, and never beyond the screen's height or the largest size.
    EXPECT_NEAR(double(screenOn(1920).height()) / screenOn(1920).width(), 370.0 / 430, 0.01);
    EXPECT_EQ(screenOn(5000).size(), largest);
    EXPECT_EQ(screenOn(3000, 740).size(), QSize(860, 740));
    EXPECT_TRUE(game_layout::fits(QSize(1366, 768)));
    EXPECT_FALSE(game_layout::fits(QSize(1280, 800)));
    EXPECT_FALSE(game_layout::fits(QSize(1440, 720)));
}

TEST(GameLayout, SheetsKeepTheirSizeWhereTheyFitAndShrinkNoFurtherThanReadable) {
    const QSize sheet(570, 640);
    EXPECT_EQ(game_layout::sheetZoom(QSize(1200, 700), sheet), 1.0);
    EXPECT_NEAR(game_layout::sheetZoom(QSize(912, 700), sheet), 0.8, 1e-9);
    EXPECT_NEAR(game_layout::sheetZoom(QSize(1200, 480), sheet), 0.75, 1e-9);
    EXPECT_EQ(game_layout::sheetZoom(QSize(300, 200), sheet), game_layout::kSmallestZoom);
}

// The main window scoring a game: the placement file lies beside the settings file.
class ScreenPlacementTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->setCurrentGame(std::make_unique<Game>(fullRosters()));
        scripted.messages.clear();
    }
    ScreenPlacement remembered() const {
        for (const QString& dir : {startup.path(), QDir(config.path()).filePath("hoopsheet")}) {
            if (const ScreenPlacement p = readScreenPlacement(dir.toStdString()); p.isSet()) {
                return p;
            }
        }
        return {};
    }
    // Scores a game; during it, act runs on the scoring screen.
    void scoreGame(const std::function<void(QDialog&)>& act) {
        scripted.dialogHandlers.push_back([act](QDialog& screen) {
            act(screen);
            return 0;
        });
        runScoringScreen(*window, false);
    }
    double sheetZoom() const { return qobject_cast<TeamWindow*>(window->homeSheet())->zoom(); }
};

TEST_F(ScreenPlacementTest, TheScreenOpensWhereAndAsLargeAsItWasLeft) {
    const QRect left(30, 40, 600, 500);
    QRect opened;
    scoreGame([&](QDialog& screen) { screen.setGeometry(left); });
    const ScreenPlacement placed = remembered();
    EXPECT_EQ(QRect(placed.left, placed.top, placed.width, placed.height), left);
    EXPECT_EQ(placed.gameLayout, 0);

    scoreGame([&](QDialog& screen) { opened = screen.geometry(); });
    EXPECT_EQ(opened, left);
    // The settings file keeps its own lines: nothing of the screen goes there.
    EXPECT_FALSE(readConfigSettings().contains("Width"));
}

TEST_F(ScreenPlacementTest, GameLayoutCommandPlacesBothWindowsAndIsRememberedAsSuch) {
    QRect screenAt;
    double zoom = 0;
    bool apart = false;
    scoreGame([&](QDialog& screen) {
        window->command(menu_id::kGameLayout);
        screenAt = screen.geometry();
        zoom = sheetZoom();
        apart = !window->geometry().intersects(screen.geometry());
    });
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(screenAt));
    EXPECT_EQ(screenAt.right(), available.right());
    EXPECT_TRUE(apart);
    EXPECT_LT(zoom, 1.0);  // the offscreen screen is small: the sheets are drawn smaller
    EXPECT_EQ(remembered().gameLayout, 1);
    // Between games the sheets are gone; the next ones start at their own size again.
    scoreGame([&](QDialog&) {});
    EXPECT_EQ(remembered().gameLayout, 0);
}

}  // namespace
