// Every window and dialog of the program, walked as a screen reader walks it: no control the
// keyboard can reach may be without a name.
#include <QPrinter>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/records/league_rules.h"
#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_viewer.h"
#include "gui/analysis/pick_team.h"
#include "gui/analysis/show_scatter.h"
#include "gui/analysis/show_stats.h"
#include "gui/analysis/stat_files.h"
#include "gui/print/t_print_game_dialog.h"
#include "gui/scoring/court.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "gui/scoring/team_window.h"
#include "gui/teams/add_player.h"
#include "gui/teams/game_edit.h"
#include "gui/teams/modify_player.h"
#include "gui/teams/roster_edit.h"
#include "gui/teams/team_edit.h"
#include "gui/teams/teams_ids.h"
#include "shell/league_options.h"
#include "shell/t_my_about_dialog.h"
#include "support/accessible_names.h"
#include "support/court_fixture.h"
#include "support/live_game.h"
#include "support/window_fixture.h"

namespace {

class AccessibilityWalk : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        gamePath = startupFile(QStringLiteral("walk.gam"));
        ASSERT_TRUE(game.save(gamePath.toStdString()));
    }

    // Runs the dialog through the platform and keeps what it could not name; steps may open
    // the dialogs it leads to, each walked the same way.
    void walk(ModalDialog& dialog, const std::function<void(QDialog&)>& steps = {}) {
        scripted.dialogHandlers.push_back([this, steps](QDialog& d) {
            note(d);
            if (steps) {
                steps(d);
            }
            return 0;
        });
        dialog.execute();
    }
    // A nested dialog opened by a click: walked, then closed.
    void walkNext() {
        scripted.dialogHandlers.push_back([this](QDialog& d) {
            note(d);
            return 0;
        });
    }
    void note(QWidget& walkedWindow) {
        walked << walkedWindow.objectName();
        for (const QString& control : namelessControls(walkedWindow)) {
            nameless << walkedWindow.objectName() + QStringLiteral(": ") + control;
        }
    }

    Game game = liveGame();
    LeagueRules rules;
    AppSettings settings;
    RecordingHost host;
    QPrinter printer;
    QString gamePath;
    QStringList walked;
    QStringList nameless;
};

TEST_F(AccessibilityWalk, EveryControlOfEveryWindowAndDialogHasAName) {
    note(*window);
    HelpViewer help;
    note(help);
    for (Side side : {Side::Home, Side::Visitor}) {
        TeamWindow sheet(nullptr, QStringLiteral("Sheet"), side, game);
        note(sheet);
    }

    Team team = game.homeTeam;
    TeamEdit teamEdit(nullptr, team);
    walk(teamEdit, [&](QDialog& d) {
        walkNext();
        findControl<QPushButton>(&d, team_edit_id::kEditRoster)->click();
    });
    Game setup = game;
    GameEdit gameEdit(nullptr, setup);
    walk(gameEdit);
    AddPlayer addPlayer(nullptr, game);
    walk(addPlayer);
    ModifyPlayer modifyPlayer(nullptr, game);
    walk(modifyPlayer);

    Court court(nullptr, game, rules, settings, host);
    court.setCuePlayer([](const SoundCue&) {});
    walk(court, [&](QDialog&) {
        walkNext();
        court.playerClicked(court_id::kHomeSlot1);
    });
    TEvent event(nullptr);
    walk(event);
    QPoint shotPosition;
    TShotFromDialog shotFrom(nullptr, rules.threePointArc, ShotSpot{}, shotPosition);
    walk(shotFrom);
    EditEvent editEvent(nullptr, game, Side::Home, rules, shotPosition, [] {});
    walk(editEvent);

    PickTeam pickTeam(nullptr, QStringLiteral("Harbor Hawks"), QStringLiteral("Valley Vipers"));
    walk(pickTeam);
    Stat stat;
    StatFiles statFiles(nullptr, stat);
    walk(statFiles);
    stat.addFile(gamePath.toStdString());
    stat.teamName = game.homeTeam.teamName;
    ShowStats showStats(nullptr, stat, printer);
    walk(showStats);
    ScatterInfo scatter;
    scatter.addFile(gamePath.toStdString());
    scatter.teamName = game.homeTeam.teamName;
    ShowScatter showScatter(nullptr, scatter, printer, rules.threePointArc,
                            [](QWidget*, QPrinter&, const ScatterInfo&, PeriodRange, int) {});
    walk(showScatter);
    box_score::TeamChoice choice{};
    QString printPath = gamePath;
    TPrintGameDialog printGame(nullptr, printer, choice, printPath);
    walk(printGame);
    LeagueOptions leagueOptions(nullptr, nullptr);
    walk(leagueOptions);
    TMyAboutDialog about(nullptr);
    walk(about);

    EXPECT_EQ(walked.size(), 21) << walked.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(nameless, QStringList()) << nameless.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
