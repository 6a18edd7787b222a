// Every window and dialog of the program, walked as a screen reader walks it: no control the
// keyboard can reach may be without a name.
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "core/records/league_rules.h"
#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_viewer.h"
#include "gui/analysis/pick_team.h"
#include "gui/analysis/scat_files.h"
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
#include "shell/app_ids.h"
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

    // Runs the dialog through the platform and visits it; steps may open the dialogs it leads
    // to, each visited the same way.
    void walk(ModalDialog& dialog, const std::function<void(QDialog&)>& steps = {}) {
        scripted.dialogHandlers.push_back([this, steps](QDialog& d) {
            visit(d);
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
            visit(d);
            return 0;
        });
    }
    // Runs every dialog of the program through the platform, calling visit on each; the
    // nested ones (the roster from the team, the Event dialog from the screen) are opened
    // from their owners. visitWindow sees the windows that are not dialogs.
    void walkEverything(const std::function<void(QWidget&)>& visitWindow) {
        visitWindow(*window);
        HelpViewer help;
        visitWindow(help);
        for (Side side : {Side::Home, Side::Visitor}) {
            TeamWindow sheet(nullptr, QStringLiteral("Sheet"), side, game);
            visitWindow(sheet);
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
        ScatFiles scatFiles(nullptr, scatter);
        walk(scatFiles);
        scatter.addFile(gamePath.toStdString());
        scatter.teamName = game.homeTeam.teamName;
        ShowScatter showScatter(
            nullptr, scatter, printer, rules.threePointArc,
            [](QWidget*, QPrinter&, const ScatterInfo&, PeriodRange, ThreePointArc) {});
        walk(showScatter);
        box_score::TeamChoice choice{};
        QString printPath = gamePath;
        TPrintGameDialog printGame(nullptr, printer, choice, printPath);
        walk(printGame);
        LeagueOptions leagueOptions(nullptr, nullptr);
        walk(leagueOptions);
        TMyAboutDialog about(nullptr);
        walk(about);
    }

    void note(QWidget& walkedWindow) {
        walked << walkedWindow.objectName();
        for (const QString& control : namelessControls(walkedWindow)) {
            nameless << walkedWindow.objectName() + QStringLiteral(": ") + control;
        }
        for (const QString& said : sharedNames(walkedWindow)) {
            shared << walkedWindow.objectName() + QStringLiteral(": ") + said;
        }
    }

    Game game = liveGame();
    LeagueRules rules;
    AppSettings settings;
    RecordingHost host;
    QPrinter printer;
    QString gamePath;
    std::function<void(QWidget&)> visit;
    QStringList walked;
    QStringList nameless;
    QStringList shared;
};

TEST_F(AccessibilityWalk, EveryControlOfEveryWindowAndDialogHasAName) {
    visit = [this](QWidget& w) { note(w); };
    walkEverything(visit);
    EXPECT_EQ(walked.size(), 21) << walked.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(nameless, QStringList()) << nameless.join(QStringLiteral("\n")).toStdString();
    // Two controls a screen reader says alike cannot be told apart without the picture.
    EXPECT_EQ(shared, QStringList()) << shared.join(QStringLiteral("\n")).toStdString();
}

// F1, wherever the focus is in a window, opens that window's page of the help; the main
// window's and the About box's are the contents.
TEST_F(AccessibilityWalk, F1OpensThePageOfTheWindowWithTheFocus) {
    QStringList pages;
    visit = [&](QWidget& w) {
        w.show();
        QWidget* focus = w.focusWidget() != nullptr ? w.focusWidget() : &w;
        const qsizetype before = scripted.helpPages.size();
        if (&w == window.get()) {
            window->command(menu_id::kHelpContents);  // its F1 is the menu's
        } else {
            QTest::keyClick(focus, Qt::Key_F1);
        }
        pages << (scripted.helpPages.size() == before + 1
                      ? w.objectName() + QStringLiteral(" ") + scripted.helpPages.last()
                      : w.objectName() + QStringLiteral(" none"));
    };
    walkEverything(visit);
    const QStringList expected{
        "TMyWindow ",
        "HelpViewer none",  // the help itself
        "homeSheet hshelp_scoring.html#recording",
        "visitorSheet hshelp_scoring.html#recording",
        "TeamEdit hshelp_teams.html#team",
        "RosterEdit hshelp_teams.html#roster",
        "GameEdit hshelp_game.html#setup",
        "AddPlayer hshelp_scoring.html#players",
        "ModifyPlayer hshelp_scoring.html#players",
        "Court hshelp_scoring.html#recording",
        "TEvent hshelp_scoring.html#recording",
        "TShotFromDialog hshelp_scoring.html#recording",
        "EditEvent hshelp_scoring.html#correcting",
        "PickTeam hshelp_stats.html#choosing",
        "StatFiles hshelp_stats.html#choosing",
        "ShowStats hshelp_stats.html#statistics",
        "ScatFiles hshelp_stats.html#choosing",
        "ShowScatter hshelp_stats.html#shots",
        "TPrintGameDialog hshelp_stats.html#printing",
        "17 hshelp_options.html#league",
        "13 ",
    };
    EXPECT_EQ(pages, expected) << pages.join(QStringLiteral("\n")).toStdString();
}

// Every page a window names is a page of the help, with the part it names.
TEST_F(AccessibilityWalk, EveryHelpPageNamedExists) {
    for (const char* page :
         {help_page::kTeam, help_page::kRoster, help_page::kGameSetup, help_page::kScoring,
          help_page::kShotLocation, help_page::kCorrecting, help_page::kPlayersDuringAGame,
          help_page::kChoosingGames, help_page::kStatistics, help_page::kShotAnalysis,
          help_page::kPrinting, help_page::kLeagueOptions}) {
        const QString named = QString::fromLatin1(page);
        QFile file(QStringLiteral(HOOPSY_RUNTIME_DIR "/") + named.section(QLatin1Char('#'), 0, 0));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QString id = QStringLiteral("id=\"%1\"").arg(named.section(QLatin1Char('#'), 1));
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(id)) << page;
    }
}

}  // namespace
