// Scoring a game from the main window: the scoresheets and the game-in-progress state last
// exactly as long as the scoring screen, and the screen's requests reach the main window.
#include <QAction>
#include <QPushButton>
#include <memory>

#include "app/platform/control_id.h"
#include "app/shell/app_ids.h"
#include "app/shell/scoring_session.h"
#include "app/shell/t_my_window.h"
#include "scoring/ui/scoring_ids.h"
#include "scoring/ui/team_window.h"
#include "support/live_game.h"
#include "support/window_fixture.h"

namespace {

// Here the scoring screen runs over a game placed directly in the window, without Game Edit or a
// file. A handler queued in scripted is called when the screen opens and looks at the window,
// clicks its controls or gives it commands. Dialogs opened from the screen run inside that
// handler, so their own handlers are queued within it, ahead of the click or command that opens
// them. Values are copied out while the screen is up and checked once runScoringScreen has
// returned.
class ScoringSessionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The window takes ownership of the game, so tests reach it afterwards through
        // currentGame().
        window->setCurrentGame(std::make_unique<Game>(liveGame()));
        scripted.messages.clear();  // the start-up directory has no wallpaper
    }
    bool leagueOptionsChecked() const {
        return window->mainMenu().action(menu_id::kLeagueOptions)->isChecked();
    }
};

// The values are recorded inside the dialog handler and checked after the screen has closed. They
// begin as false, so a handler that never ran cannot pass for a working screen.
struct WhileScoring {
    bool inProgress = false;
    bool bothSheets = false;
    bool screenLinked = false;
    bool checkMark = false;
    bool ownerEnabled = false;
};

TEST_F(ScoringSessionTest, SheetsAndGameStateLastAsLongAsTheScreen) {
    // Both values are tried because the flag must show up as the check mark of League Options,
    // while the rest of the state must not depend on it.
    for (bool markHalves : {false, true}) {
        WhileScoring seen;
        scripted.dialogHandlers.push_back([&](QDialog&) {
            seen.inProgress = window->gameInProgress();
            // qobject_cast gives null both for a missing sheet and for a widget of another type,
            // so one comparison covers existence and type.
            seen.bothSheets = qobject_cast<TeamWindow*>(window->homeSheet()) != nullptr &&
                              qobject_cast<TeamWindow*>(window->visitorSheet()) != nullptr;
            seen.screenLinked = window->scoringScreen() != nullptr;
            seen.checkMark = leagueOptionsChecked();
            seen.ownerEnabled = window->isEnabled();
            return 0;
        });
        // The window is disabled beforehand so that finding it enabled during scoring can only
        // come from runScoringScreen.
        window->setEnabled(false);
        runScoringScreen(*window, markHalves);
        EXPECT_TRUE(seen.inProgress) << markHalves;
        EXPECT_TRUE(seen.bothSheets) << markHalves;
        EXPECT_TRUE(seen.screenLinked) << markHalves;
        EXPECT_EQ(seen.checkMark, markHalves);
        EXPECT_TRUE(seen.ownerEnabled) << markHalves;
        // From here on the checks look at the window after the screen has closed, when the state
        // and all three pointers must be cleared again. This runs twice on the same window, so the
        // second pass also shows that scoring can start again.
        EXPECT_FALSE(window->gameInProgress()) << markHalves;
        EXPECT_EQ(window->homeSheet(), nullptr) << markHalves;
        EXPECT_EQ(window->visitorSheet(), nullptr) << markHalves;
        EXPECT_EQ(window->scoringScreen(), nullptr) << markHalves;
    }
}

TEST_F(ScoringSessionTest, EditingEventsFromTheScreenSaysItIsNotAvailableYet) {
    scripted.dialogHandlers.push_back([&](QDialog& court) {
        findControl<QPushButton>(&court, court_id::kEditVisitorEvents)->click();
        return 0;
    });
    runScoringScreen(*window, false);
    EXPECT_EQ(scripted.messageTexts(), QStringList{"Event editing is not available yet."});
}

}  // namespace
