// Scoring a game from the main window: the scoresheets and the game-in-progress state last
// exactly as long as the scoring screen, and the screen's requests reach the main window.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "desktop/platform/control_id.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/team_window.h"
#include "gui/teams/teams_ids.h"
#include "shell/app_ids.h"
#include "shell/scoring_session.h"
#include "shell/t_my_window.h"
#include "support/dialog_driver.h"
#include "support/live_game.h"
#include "support/window_fixture.h"

namespace {

class ScoringSessionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->setCurrentGame(std::make_unique<Game>(liveGame()));
        scripted.messages.clear();  // the start-up directory has no wallpaper
    }
    bool leagueOptionsChecked() const {
        return window->mainMenu().action(menu_id::kLeagueOptions)->isChecked();
    }
};

struct WhileScoring {
    bool inProgress = false;
    bool bothSheets = false;
    bool screenLinked = false;
    bool checkMark = false;
    bool ownerEnabled = false;
};

TEST_F(ScoringSessionTest, SheetsAndGameStateLastAsLongAsTheScreen) {
    for (bool markHalves : {false, true}) {
        WhileScoring seen;
        scripted.dialogHandlers.push_back([&](QDialog&) {
            seen.inProgress = window->gameInProgress();
            seen.bothSheets = qobject_cast<TeamWindow*>(window->homeSheet()) != nullptr &&
                              qobject_cast<TeamWindow*>(window->visitorSheet()) != nullptr;
            seen.screenLinked = window->scoringScreen() != nullptr;
            seen.checkMark = leagueOptionsChecked();
            seen.ownerEnabled = window->isEnabled();
            return 0;
        });
        window->setEnabled(false);
        runScoringScreen(*window, markHalves);
        EXPECT_TRUE(seen.inProgress) << markHalves;
        EXPECT_TRUE(seen.bothSheets) << markHalves;
        EXPECT_TRUE(seen.screenLinked) << markHalves;
        EXPECT_EQ(seen.checkMark, markHalves);
        EXPECT_TRUE(seen.ownerEnabled) << markHalves;
        EXPECT_FALSE(window->gameInProgress()) << markHalves;
        EXPECT_EQ(window->homeSheet(), nullptr) << markHalves;
        EXPECT_EQ(window->visitorSheet(), nullptr) << markHalves;
        EXPECT_EQ(window->scoringScreen(), nullptr) << markHalves;
    }
}

TEST_F(ScoringSessionTest, EditingEventsFromTheScreenOpensTheEditorForThatSide) {
    window->currentGame()->visitorEvents.push_back([] {
        GameEvent e;
        e.type = event_type::kSteal;
        e.player.name = "V2";
        e.player.number = 2;
        return e;
    }());
    QString firstLine;
    scripted.dialogHandlers.push_back([&](QDialog& court) {
        scripted.dialogHandlers.push_back([&](QDialog& editor) {
            firstLine = findControl<QComboBox>(&editor, edit_event_id::kEvent)->itemText(0);
            editor.reject();
            return -1;
        });
        findControl<QPushButton>(&court, court_id::kEditVisitorEvents)->click();
        return 0;
    });
    runScoringScreen(*window, false);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "EditEvent"}));
    EXPECT_EQ(firstLine, "1st  2 - V2, Steal");
    EXPECT_TRUE(scripted.messages.empty());
}

// The Roster commands while the screen is open: the benches and the caption follow their OK.
class RosterCommandsTest : public ScoringSessionTest {
protected:
    // Runs the screen; during it the command runs with steps working its dialog. What the
    // screen shows afterwards is kept.
    void duringGame(int command, std::function<void(QDialog&)> steps) {
        scripted.dialogHandlers.push_back([this, command, steps](QDialog& court) {
            auto* homeBench = findControl<QComboBox>(&court, court_id::kHomeBench);
            homeBench->setCurrentIndex(0);
            emit homeBench->activated(0);  // a substitution waits: the caption asks for it
            captionBefore = court.windowTitle();
            scripted.dialogHandlers.push_back([steps](QDialog& d) {
                steps(d);
                return -1;
            });
            window->command(command);
            captionAfter = court.windowTitle();
            for (int bench : {court_id::kHomeBench, court_id::kVisitorBench}) {
                benches << dialog_driver::choices(court, bench).join(QStringLiteral(" | "));
            }
            return 0;
        });
        runScoringScreen(*window, false);
    }
    Game& game() { return *window->currentGame(); }

    QString captionBefore;
    QString captionAfter;
    QStringList benches;  // home, then visitor
};

TEST_F(RosterCommandsTest, AddPlayerPutsTheNewVisitorOnTheBench) {
    duringGame(menu_id::kAddPlayer, [](QDialog& d) {
        dialog_driver::type(d, add_player_id::kName, QStringLiteral("Ortiz"));
        dialog_driver::choose(d, add_player_id::kPosition, position::kForward);
        dialog_driver::choose(d, add_player_id::kNumber, 0);  // "00"
        dialog_driver::click(d, add_player_id::kVisitingTeam);
        dialog_driver::click(d, add_player_id::kAdd);
    });
    ASSERT_EQ(game().visitorTeam.roster.playerCount(), 8);
    const Player& added = game().visitorTeam.roster.players.back();
    EXPECT_EQ(added.name, "Ortiz");
    EXPECT_EQ(added.number, -1);
    EXPECT_EQ(added.position, 3);
    EXPECT_EQ(added.floorSlot, 0);
    EXPECT_EQ(benches.at(1), " 6-V6 |  7-V7 | 00-Ortiz");
    EXPECT_EQ(captionBefore, "Select Home Player to be Subtituted or Select Cancel");
    // The substitution still waits, and its caption still asks for it.
    EXPECT_EQ(captionAfter, captionBefore);
    EXPECT_EQ(game().homeTeam.roster.playerCount(), 7);
}

TEST_F(RosterCommandsTest, ModifyPlayerRenumbersEveryEarlierEventAndTheBench) {
    GameEvent foul;
    foul.player = game().homeTeam.roster.players[5];  // H6, number 6, on the bench
    foul.type = event_type::kFoul;
    game().homeEvents.push_back(foul);
    game().homeEvents.push_back(foul);
    duringGame(menu_id::kModifyPlayer, [](QDialog& d) {
        dialog_driver::selectRow(d, modify_player_id::kRoster, 5);
        dialog_driver::type(d, modify_player_id::kName, QStringLiteral("Sixto"));
        dialog_driver::choose(d, modify_player_id::kNumber, 22);  // 21
        dialog_driver::click(d, dialog_id::kOk);
    });
    EXPECT_EQ(game().homeTeam.roster.players[5].name, "Sixto");
    EXPECT_EQ(game().homeTeam.roster.players[5].number, 21);
    for (const GameEvent& e : game().homeEvents) {
        EXPECT_EQ(e.player.name, "Sixto");
        EXPECT_EQ(e.player.number, 21);
    }
    EXPECT_EQ(benches.at(0), "21-Sixto |  7-H7");
    EXPECT_EQ(captionAfter, captionBefore);
}

TEST_F(RosterCommandsTest, CancelChangesNothingAndLeavesTheScreenAsItWas) {
    const Game before = liveGame();
    duringGame(menu_id::kModifyPlayer, [](QDialog& d) {
        dialog_driver::type(d, modify_player_id::kName, QStringLiteral("Renamed"));
        dialog_driver::selectRow(d, modify_player_id::kRoster, 2);
        dialog_driver::click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(game().homeTeam, before.homeTeam);
    EXPECT_EQ(captionAfter, captionBefore);  // the waiting substitution still asks
}

}  // namespace
