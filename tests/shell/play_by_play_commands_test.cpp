// Statistics > Play-by-Play during a game: the window on the game being scored edits it as the
// scoring screen does, and goes when the game ends.
#include <QComboBox>
#include <QPointer>
#include <memory>

#include "desktop/pictures/t_my_static.h"
#include "desktop/platform/dialog_result.h"
#include "gui/scoring/play_by_play_window.h"
#include "gui/scoring/scoring_ids.h"
#include "shell/app_ids.h"
#include "shell/scoring_session.h"
#include "shell/t_my_window.h"
#include "support/live_game.h"
#include "support/window_fixture.h"

namespace {

class PlayByPlayCommandTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->setCurrentGame(std::make_unique<Game>(liveGame()));
        scripted.messages.clear();
    }
};

TEST_F(PlayByPlayCommandTest, TheWindowOnTheGameInProgressEditsItAndGoesWithIt) {
    QPointer<PlayByPlayWindow> opened;
    int homeShown = -1;
    scripted.dialogHandlers.push_back([&](QDialog& court) {
        window->command(menu_id::kPlayByPlay);
        opened = window->findChild<PlayByPlayWindow*>();
        if (!opened) {
            return 0;
        }
        window->command(menu_id::kPlayByPlay);  // brings the same window to the front
        EXPECT_EQ(window->findChildren<PlayByPlayWindow*>().size(), 1);
        scripted.dialogHandlers.push_back([](QDialog& d) {
            d.findChild<QComboBox*>(QStringLiteral("InsertPlayer"))->setCurrentIndex(0);
            d.findChild<QComboBox*>(QStringLiteral("InsertType"))
                ->setCurrentIndex(event_type::kShot);
            d.findChild<QComboBox*>(QStringLiteral("InsertKind"))
                ->setCurrentIndex(shot_result::kThreePointMade);
            return dialog_result::kOk;
        });
        opened->insertBeside(true);
        homeShown = court.findChild<TMyStatic*>(QString::number(court_id::kHomeScore))->value();
        EXPECT_EQ(opened->rowCount(), 1);
        return 0;
    });
    runScoringScreen(*window, false);
    ASSERT_NE(scripted.dialogsRun.indexOf("InsertEvent"), -1);
    EXPECT_EQ(homeShown, 3);  // the scoring screen shows the inserted three
    EXPECT_TRUE(opened.isNull());
}

TEST_F(PlayByPlayCommandTest, WithoutAGameItShowsTheChosenSavedGameForReading) {
    Game saved = liveGame();
    GameEvent e;
    e.player = saved.homeTeam.roster.players[0];
    e.type = event_type::kFoul;
    saved.homeEvents.push_back(e);
    const std::string path = startupFile(QStringLiteral("saved.gam")).toStdString();
    std::string error;
    ASSERT_TRUE(saved.save(path, &error)) << error;
    window->discardCurrentGame();
    scripted.fileAnswers.push_back(QString::fromStdString(path));
    window->command(menu_id::kPlayByPlay);
    auto* shown = window->findChild<PlayByPlayWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rowCount(), 1);
    EXPECT_EQ(shown->rowText(0), "Q1  Harbor Hawks  1-H1  Foul");
    delete shown;
}

}  // namespace
