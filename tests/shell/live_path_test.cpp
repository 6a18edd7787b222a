// One whole live path from the menu, checked through the files it writes: two teams made
// with Team New, a game set up and started with Game New, a few events scored, Stop Game
// saving it, and the saved game reopened, scored on and saved again with Game Edit.
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/scoring/event_choice.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "gui/teams/roster_edit.h"
#include "gui/teams/teams_ids.h"
#include "gui/teams/todays_date.h"
#include "shell/app_ids.h"
#include "shell/game_commands.h"
#include "shell/live_publisher.h"
#include "shell/t_my_app.h"
#include "shell/t_my_window.h"
#include "support/dialog_driver.h"
#include "support/http_probe.h"
#include "support/teams_test_support.h"
#include "support/window_fixture.h"

namespace {

using namespace dialog_driver;

struct Starter {
    const char* name;
    int numberEntry;  // the Number list's entry: 0 is "00"
};

class LivePathTest : public WindowTest {
protected:
    void SetUp() override {
        setTodaysDate(game_setup::CivilDate{2026, 12, 21});
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        setTodaysDate(std::nullopt);
    }

    // Team New: the names, a roster of five starters and a bench player, the file.
    void teamNew(const QString& name, const std::vector<Starter>& players, const QString& file) {
        onDialog(scripted, [=, this](QDialog& d) {
            type(d, team_edit_id::kTeamName, name);
            type(d, team_edit_id::kCoach, name + " Coach");
            onDialog(scripted, [players](QDialog& r) {
                for (std::size_t i = 0; i < players.size(); ++i) {
                    type(r, roster_edit_id::kName, QString::fromLatin1(players[i].name));
                    choose(r, roster_edit_id::kPosition, position::kForward);
                    choose(r, roster_edit_id::kNumber, players[i].numberEntry);
                    const int slot = i < kFloorSlots ? static_cast<int>(i) + 1 : 0;
                    click(r, roster_edit_id::kNotStarter + slot);
                    click(r, roster_edit_id::kAddPlayer);
                }
                click(r, dialog_id::kOk);
            });
            click(d, team_edit_id::kEditRoster);
            click(d, dialog_id::kOk);
        });
        scripted.fileAnswers.push_back(file);
        window->command(menu_id::kTeamNew);
    }

    // The Event dialog's answer, then (for a field goal) the spot on the court picture.
    void answerEvent(int choiceId) {
        onDialog(scripted, [choiceId](QDialog& d) { click(d, choiceId); });
    }
    void shotFrom(QPoint spot) {
        onDialog(scripted, [spot](QDialog& d) { clickAt(d, TShotFromDialog::toWindow(spot)); });
    }
    void stopGameSaving(QDialog& court) {
        scripted.messageAnswers.push_back(dialog_result::kYes);
        click(court, court_id::kStopGame);
    }
    // The game setup: a court typed in when given, the team file for both sides (allowed),
    // then button (Start Game or OK) with file as the game's file.
    void gameSetup(const QString& team, const QString& file, int button,
                   const QString& court = {}) {
        onDialog(scripted, [=, this](QDialog& d) {
            if (!court.isEmpty()) {
                type(d, game_edit_id::kCourt, court);
            }
            scripted.fileAnswers.push_back(team);
            click(d, game_edit_id::kSelectHome);
            scripted.fileAnswers.push_back(team);
            click(d, game_edit_id::kSelectVisitor);
            scripted.fileAnswers.push_back(file);
            click(d, button);
        });
    }
    // Game New ended with OK into saved: a game kept without scoring it.
    void gameNewKeptWithOk(const QString& court, const QString& team, const QString& saved) {
        gameSetup(team, saved, dialog_id::kOk, court);
        window->command(menu_id::kGameNew);
    }
    void startGameOf(const QString& team, const QString& file) {
        gameSetup(team, file, game_edit_id::kStartGame);
    }
};

TEST_F(LivePathTest, FromTheMenuToAScoredSavedAndReopenedGame) {
    const QString home = startupFile(QStringLiteral("comets.tem"));
    const QString visitor = startupFile(QStringLiteral("mariners.tem"));
    const QString saved = startupFile(QStringLiteral("opener.gam"));
    teamNew(QStringLiteral("Comets"),
            {{"Delaney", 4},
             {"Okafor", 12},
             {"Brandt", 45},
             {"Castellano", 24},
             {"Marchetti", 33},
             {"Whitfield", 0}},
            home);
    teamNew(QStringLiteral("Mariners"),
            {{"Rutherford", 2},
             {"Vandermeer", 13},
             {"Fisk", 56},
             {"Szymanski", 25},
             {"Ashworth", 34},
             {"Dominguez", 1}},
            visitor);
    ASSERT_TRUE(QFileInfo::exists(home));
    ASSERT_TRUE(QFileInfo::exists(visitor));

    // Game New: both teams chosen, the court named, Start Game, then the game file.
    QString dateShown;
    onDialog(scripted, [&](QDialog& d) {
        dateShown = text(d, game_edit_id::kDate);
        scripted.fileAnswers.push_back(home);
        click(d, game_edit_id::kSelectHome);
        scripted.fileAnswers.push_back(visitor);
        click(d, game_edit_id::kSelectVisitor);
        type(d, game_edit_id::kCourt, QStringLiteral("Corvane Fieldhouse"));
        type(d, game_edit_id::kTime, QStringLiteral("19:30"));
        scripted.fileAnswers.push_back(saved);
        click(d, game_edit_id::kStartGame);
    });
    bool inProgressWhileScoring = false;
    onDialog(scripted, [&](QDialog& court) {
        inProgressWhileScoring = window->gameInProgress() && window->homeSheet() != nullptr &&
                                 window->visitorSheet() != nullptr;
        answerEvent(event_choice_id::kTwoPointer);
        shotFrom({40, 60});
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kHomeSlot1 + 3);  // the assist
        answerEvent(event_choice_id::kThreePointer);
        shotFrom({100, 30});
        click(court, court_id::kVisitorSlot1 + 1);
        click(court, court_id::kCancelAction);  // no assist
        stopGameSaving(court);
    });
    window->command(menu_id::kGameNew);
    EXPECT_EQ(dateShown, "12/21/2026");
    EXPECT_TRUE(inProgressWhileScoring);
    EXPECT_FALSE(window->gameInProgress());
    EXPECT_EQ(window->currentGame(), nullptr);
    EXPECT_EQ(window->homeSheet(), nullptr);

    Game first = loadedFile<Game>(saved);
    EXPECT_EQ(first.header.court, "Corvane Fieldhouse");
    EXPECT_EQ(first.header.homeTeamName, "Comets");
    EXPECT_EQ(first.header.visitorTeamName, "Mariners");
    EXPECT_EQ(first.header.hour, 19);
    EXPECT_EQ(first.header.minute, 30);
    EXPECT_EQ(first.header.year, 2026);
    EXPECT_EQ(first.header.season, 26);
    ASSERT_EQ(first.homeEvents.size(), 2u);
    EXPECT_EQ(first.homeEvents[0].player.name, "Delaney");
    EXPECT_EQ(first.homeEvents[0].shotResult, shot_result::kTwoPointMade);
    EXPECT_EQ(first.homeEvents[0].shotX, 40);
    EXPECT_EQ(first.homeEvents[0].shotY, 60);
    EXPECT_EQ(first.homeEvents[1].type, event_type::kAssist);
    EXPECT_EQ(first.homeEvents[1].player.name, "Castellano");
    ASSERT_EQ(first.visitorEvents.size(), 1u);
    EXPECT_EQ(first.visitorEvents[0].player.name, "Vandermeer");
    EXPECT_EQ(scoreOf(first.homeEvents), 2);
    EXPECT_EQ(scoreOf(first.visitorEvents), 3);
    EXPECT_EQ(first.homeTeam.roster.findByName("Whitfield")->number, kNumberDoubleZero);

    // Game Edit on the saved file: the setup shows what was saved; one more event, saved.
    QString homeBox;
    QString timeShown;
    scripted.fileAnswers.push_back(saved);
    onDialog(scripted, [&](QDialog& d) {
        homeBox = text(d, game_edit_id::kHomeBox);
        timeShown = text(d, game_edit_id::kTime);
        click(d, game_edit_id::kStartGame);
    });
    onDialog(scripted, [&](QDialog& court) {
        answerEvent(event_choice_id::kThreeMissed);
        shotFrom({10, 20});
        click(court, court_id::kHomeSlot1 + 2);
        click(court, court_id::kVisitorSlot1 + 2);  // the rebound, by the visitors' center
        stopGameSaving(court);
    });
    window->command(menu_id::kGameEdit);
    EXPECT_EQ(homeBox, "Name: Comets\nCoach: Comets Coach\nAssistant: \n");
    EXPECT_EQ(timeShown, "19:30");

    Game second = loadedFile<Game>(saved);
    ASSERT_EQ(second.homeEvents.size(), 3u);
    EXPECT_EQ(second.homeEvents[2].player.name, "Brandt");
    EXPECT_EQ(second.homeEvents[2].shotResult, shot_result::kThreePointMissed);
    ASSERT_EQ(second.visitorEvents.size(), 2u);
    EXPECT_EQ(second.visitorEvents[1].type, event_type::kRebound);
    EXPECT_EQ(second.visitorEvents[1].player.name, "Fisk");
    EXPECT_EQ(second.header, first.header);
    EXPECT_EQ(scripted.dialogsRun.count("Court"), 2);
    EXPECT_FALSE(shownMessages(scripted).contains("Can't save game !"));
}

TEST_F(LivePathTest, GameEditOfAnUnreadableFileStartsAnEmptyGameCarryingItsName) {
    const QString missing = startupFile(QStringLiteral("lost.gam"));
    const QString home = startupFile(QStringLiteral("h.tem"));
    const QString visitor = startupFile(QStringLiteral("v.tem"));
    Team h = fullTeam("H");
    Team v = fullTeam("V");
    ASSERT_TRUE(h.save(home.toStdString()));
    ASSERT_TRUE(v.save(visitor.toStdString()));
    scripted.fileAnswers.push_back(missing);
    onDialog(scripted, [&](QDialog& d) {
        EXPECT_EQ(text(d, game_edit_id::kDate), "12/21/2026");  // a new game's defaults
        scripted.fileAnswers.push_back(home);
        click(d, game_edit_id::kSelectHome);
        scripted.fileAnswers.push_back(visitor);
        click(d, game_edit_id::kSelectVisitor);
        click(d, game_edit_id::kStartGame);
    });
    onDialog(scripted, [&](QDialog& court) { stopGameSaving(court); });
    window->command(menu_id::kGameEdit);
    auto told = std::find_if(scripted.messages.begin(), scripted.messages.end(), [](const auto& m) {
        return m.text.startsWith(QStringLiteral("Can't load game !\n"));
    });
    ASSERT_NE(told, scripted.messages.end());
    EXPECT_EQ(told->caption, "File corrupt ?");
    // Under it the file and why.
    EXPECT_TRUE(told->text.endsWith(missing + QStringLiteral(": No such file or directory")))
        << told->text.toStdString();
    EXPECT_EQ(loadedFile<Game>(missing).header.homeTeamName, "H");
}

// OK keeps what the setup shows without scoring: a game set up before tip-off, or a header
// corrected after the game, is not lost.
TEST_F(LivePathTest, OkInTheGameSetupKeepsTheGameWithoutScoringIt) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    Team h = fullTeam("H");
    ASSERT_TRUE(h.save(home.toStdString()));
    const QString saved = startupFile(QStringLiteral("later.gam"));
    gameNewKeptWithOk(QStringLiteral("North Gym"), home, saved);
    EXPECT_EQ(loadedFile<Game>(saved).header.court, "North Gym");
    EXPECT_EQ(loadedFile<Game>(saved).homeTeam.roster.playerCount(), h.roster.playerCount());

    // Game Edit on that file: a referee typed in, then the setup ended with the button.
    const auto editReferee = [&](const QString& referee, int button) {
        scripted.fileAnswers.push_back(saved);
        onDialog(scripted, [&](QDialog& d) {
            type(d, game_edit_id::kReferee1, referee);
            click(d, button);
        });
        window->command(menu_id::kGameEdit);
        return loadedFile<Game>(saved).header;
    };
    const GameHeader corrected = editReferee(QStringLiteral("Kimura"), dialog_id::kOk);
    EXPECT_EQ(corrected.referee1, "Kimura");
    EXPECT_EQ(corrected.court, "North Gym");
    EXPECT_EQ(editReferee(QStringLiteral("Nobody"), dialog_id::kCancel).referee1, "Kimura");
    EXPECT_EQ(scripted.dialogsRun.count("Court"), 0);
}

// hoopsy FILE.gam: the game opens as Game Edit opens it, without asking for the file.
TEST_F(LivePathTest, AGameFileGivenAtStartOpensAsGameEditDoes) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    Team h = fullTeam("H");
    ASSERT_TRUE(h.save(home.toStdString()));
    const QString saved = startupFile(QStringLiteral("given.gam"));
    gameNewKeptWithOk(QStringLiteral("East Gym"), home, saved);
    ASSERT_TRUE(scripted.fileAnswers.empty());

    QString courtShown;
    onDialog(scripted, [&](QDialog& d) {
        courtShown = text(d, game_edit_id::kCourt);
        type(d, game_edit_id::kReferee1, QStringLiteral("Kimura"));
        click(d, dialog_id::kOk);
    });
    game_commands::editGame(*window, saved);
    EXPECT_EQ(courtShown, "East Gym");
    EXPECT_EQ(loadedFile<Game>(saved).header.referee1, "Kimura");
    EXPECT_TRUE(scripted.fileAnswers.empty());
}

// hoopsy FILE.tem: the team opens in Team Edit and OK saves it there; the suffix decides,
// in any case, and a game still opens as a game.
TEST_F(LivePathTest, AFileGivenAtStartOpensByItsSuffix) {
    for (const char* name : {"given.tem", "GIVEN.TEM"}) {
        const QString team = startupFile(QString::fromLatin1(name));
        Team t = fullTeam("T");
        ASSERT_TRUE(t.save(team.toStdString()));
        scripted.dialogsRun.clear();
        onDialog(scripted, [&](QDialog& d) {
            type(d, team_edit_id::kCoach, QStringLiteral("Ada Byrne"));
            click(d, dialog_id::kOk);
        });
        TMyApp::openFile(*window, team);
        EXPECT_EQ(scripted.dialogsRun, QStringList{QStringLiteral("TeamEdit")}) << name;
        EXPECT_EQ(loadedFile<Team>(team).coach, "Ada Byrne") << name;
    }
    const QString home = startupFile(QStringLiteral("h.tem"));
    Team h = fullTeam("H");
    ASSERT_TRUE(h.save(home.toStdString()));
    const QString saved = startupFile(QStringLiteral("given.gam"));
    gameNewKeptWithOk(QStringLiteral("East Gym"), home, saved);
    scripted.dialogsRun.clear();
    onDialog(scripted, [&](QDialog& d) { click(d, dialog_id::kCancel); });
    TMyApp::openFile(*window, saved);
    EXPECT_EQ(scripted.dialogsRun, QStringList{QStringLiteral("GameEdit")});
    EXPECT_TRUE(scripted.fileAnswers.empty());
}

TEST_F(LivePathTest, SaveAsMovesTheGameAndAFailedSaveIsReported) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    Team h = fullTeam("H");
    ASSERT_TRUE(h.save(home.toStdString()));
    const QString first = startupFile(QStringLiteral("first.gam"));
    const QString moved = startupFile(QStringLiteral("moved.gam"));
    startGameOf(home, first);
    std::string nameAfterSaveAs;
    QStringList messagesAfterFailedSave;
    onDialog(scripted, [&](QDialog& court) {
        EXPECT_TRUE(window->isCommandEnabled(menu_id::kGameSaveAs));
        scripted.fileAnswers.push_back(moved);
        window->command(menu_id::kGameSaveAs);
        nameAfterSaveAs = window->currentGame()->fileName;
        // A save into a folder that does not exist fails and says so.
        scripted.fileAnswers.push_back(startupFile(QStringLiteral("gone/x.gam")));
        window->command(menu_id::kGameSaveAs);
        messagesAfterFailedSave = shownMessages(scripted);
        scripted.messages.clear();
        scripted.fileAnswers.push_back(moved);
        window->command(menu_id::kGameSaveAs);
        answerEvent(event_choice_id::kSteal);
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kCancelAction);
        window->command(menu_id::kGameSave);  // Save goes to the file Save As chose
        scripted.messageAnswers.push_back(dialog_result::kNo);
        click(court, court_id::kStopGame);
    });
    window->command(menu_id::kGameNew);
    EXPECT_EQ(nameAfterSaveAs, moved.toStdString());
    EXPECT_TRUE(messagesAfterFailedSave.contains("Can't save game !"));
    EXPECT_EQ(loadedFile<Game>(first).homeEvents.size(), 0u);
    EXPECT_EQ(loadedFile<Game>(moved).homeEvents.size(), 1u);
}

// Save As typed on the scoring screen: its chooser gives the focus to the main window as it
// closes, where the players' keys would do nothing; the screen takes it back.
TEST_F(LivePathTest, SaveAsTypedOnTheScoringScreenLeavesItTheFocus) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    ASSERT_TRUE(fullTeam("H").save(home.toStdString()));
    startGameOf(home, startupFile(QStringLiteral("first.gam")));
    const QString moved = startupFile(QStringLiteral("moved.gam"));
    bool screenActive = false;
    onDialog(scripted, [&](QDialog& court) {
        window->show();
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        scripted.choosersActivateOwner = true;
        scripted.fileAnswers.push_back(moved);
        QTest::keyClick(&court, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(scripted.fileRequests.last(), "Save Game As");
        QTest::qWait(100);  // the desktop's activation requests arrive as events
        screenActive = court.isActiveWindow();
        scripted.messageAnswers.push_back(dialog_result::kNo);
        click(court, court_id::kStopGame);
    });
    window->command(menu_id::kGameNew);
    EXPECT_TRUE(screenActive);
    EXPECT_TRUE(QFile::exists(moved));
}

// The commands of a game reach the scorer from the scoring screen's keyboard, where Alt and a
// letter pick the screen's own buttons: each opens its dialog, and F10 opens the main
// window's first menu with the keyboard in it.
TEST_F(LivePathTest, GameCommandsHaveKeysThatWorkFromTheScoringScreen) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    ASSERT_TRUE(fullTeam("H").save(home.toStdString()));
    startGameOf(home, startupFile(QStringLiteral("keys.gam")));
    const struct {
        QKeyCombination key;
        const char* dialog;
    } keys[] = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_A, "AddPlayer"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_M, "ModifyPlayer"},
        {Qt::CTRL | Qt::Key_P, "TPrintGameDialog"},
    };
    QStringList opened;
    QStringList wanted;
    QString activeMenu;
    bool backOnScreen = false;
    onDialog(scripted, [&](QDialog& court) {
        window->show();
        for (const auto& k : keys) {
            court.show();
            court.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
            onDialog(scripted, [&](QDialog& d) {
                opened << d.objectName();
                d.reject();
            });
            QTest::keyClick(&court, k.key.key(), k.key.keyboardModifiers());
            wanted << QString::fromLatin1(k.dialog);
        }
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        QTest::keyClick(&court, Qt::Key_F10);
        QTest::qWait(100);  // the desktop's activation requests arrive as events
        if (QAction* menu = window->menuBar()->activeAction()) {
            activeMenu = menu->text();
        }
        // Escape out of the menu: the keyboard is back on the scoring screen.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::qWait(100);
        backOnScreen = court.isActiveWindow();
        scripted.messageAnswers.push_back(dialog_result::kNo);
        scripted.messageAnswers.push_back(dialog_result::kDiscard);
        click(court, court_id::kStopGame);
    });
    window->command(menu_id::kGameNew);
    EXPECT_EQ(opened.join(' ').toStdString(), wanted.join(' ').toStdString());
    EXPECT_EQ(activeMenu, "&File");
    EXPECT_TRUE(backOnScreen);
}

// Commands chosen on the main window's menu during a game: when their dialog closes, the
// keyboard is back on the scoring screen, where the players' keys act.
TEST_F(LivePathTest, MenuCommandsDuringAGameHandTheKeyboardBackToTheScoringScreen) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    ASSERT_TRUE(fullTeam("H").save(home.toStdString()));
    startGameOf(home, startupFile(QStringLiteral("g.gam")));
    const int kCommands[] = {menu_id::kAddPlayer,  menu_id::kModifyPlayer, menu_id::kPrintGame,
                             menu_id::kStatistics, menu_id::kShotAnalysis, menu_id::kLeagueOptions,
                             menu_id::kAbout};
    QMap<int, bool> screenActive;
    onDialog(scripted, [&](QDialog& court) {
        court.show();
        for (int command : kCommands) {
            window->show();
            window->activateWindow();
            QTest::qWait(100);  // the desktop's activation requests arrive as events
            ASSERT_TRUE(window->isActiveWindow());
            onDialog(scripted, [](QDialog& d) { d.reject(); });
            window->command(command);
            QTest::qWait(100);  // the desktop's activation requests arrive as events
            screenActive[command] = court.isActiveWindow();
        }
        scripted.messageAnswers.push_back(dialog_result::kNo);
        click(court, court_id::kStopGame);
    });
    window->command(menu_id::kGameNew);
    for (int command : kCommands) {
        EXPECT_TRUE(screenActive.value(command)) << "menu command " << command;
    }
}

}  // namespace

namespace {

// The live page turned on for the run: the scoring screen says so, every change reaches the
// feed at once, and once the game is stopped the feed keeps it as the last game.
TEST_F(LivePathTest, TheLivePageFollowsTheScoringScreenAndSaysSoOnIt) {
    QString error;
    ASSERT_TRUE(livePublisher().startServer(QHostAddress(QHostAddress::LocalHost), 0, error))
        << error.toStdString();
    const quint16 port = livePublisher().server().port();
    const QString team = startupFile(QStringLiteral("comets.tem"));
    teamNew(QStringLiteral("Comets <i>1</i>"),
            {{"Delaney", 4}, {"Okafor", 12}, {"Brandt", 45}, {"Castellano", 24}, {"Marchetti", 33}},
            team);
    gameSetup(team, startupFile(QStringLiteral("live.gam")), game_edit_id::kStartGame);
    QString notice;
    nlohmann::json during;
    onDialog(scripted, [&](QDialog& court) {
        notice = court.findChild<QLabel*>(QStringLiteral("LiveNotice"))->text();
        answerEvent(event_choice_id::kTwoPointer);
        shotFrom({40, 60});
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kCancelAction);  // no assist
        during = nlohmann::json::parse(http_probe::get(port, "/api/v1/game").body.toStdString());
        stopGameSaving(court);
    });
    window->command(menu_id::kGameNew);
    EXPECT_EQ(notice, QStringLiteral("Live page on: http://127.0.0.1:%1").arg(port));
    EXPECT_EQ(during["live"], true);
    EXPECT_EQ(during["score"]["home"], 2);
    EXPECT_EQ(during["teams"]["home"]["name"], "Comets <i>1</i>");
    EXPECT_EQ(during["entries"].size(), 1u);
    const nlohmann::json after =
        nlohmann::json::parse(http_probe::get(port, "/api/v1/game").body.toStdString());
    EXPECT_EQ(after["live"], false);
    EXPECT_EQ(after["score"]["home"], 2);
    livePublisher().stopAll();
}

// Turned on in the middle of a game, the page has the game at once; off, nothing is published.
TEST_F(LivePathTest, TheLivePageTurnedOnDuringAGameShowsItAtOnce) {
    const QString team = startupFile(QStringLiteral("comets.tem"));
    teamNew(QStringLiteral("Comets"),
            {{"Delaney", 4}, {"Okafor", 12}, {"Brandt", 45}, {"Castellano", 24}, {"Marchetti", 33}},
            team);
    gameSetup(team, startupFile(QStringLiteral("later.gam")), game_edit_id::kStartGame);
    QString noticeBefore;
    QString noticeAfter;
    nlohmann::json turnedOn;
    onDialog(scripted, [&](QDialog& court) {
        const auto* notice = court.findChild<QLabel*>(QStringLiteral("LiveNotice"));
        noticeBefore = notice->isVisibleTo(&court) ? notice->text() : QString();
        answerEvent(event_choice_id::kTwoPointer);
        shotFrom({40, 60});
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kCancelAction);  // no assist
        QString error;
        if (livePublisher().startServer(QHostAddress(QHostAddress::LocalHost), 0, error)) {
            const quint16 port = livePublisher().server().port();
            turnedOn =
                nlohmann::json::parse(http_probe::get(port, "/api/v1/game").body.toStdString());
        }
        noticeAfter = notice->text();
        stopGameSaving(court);
    });
    window->command(menu_id::kGameNew);
    livePublisher().stopAll();
    EXPECT_TRUE(noticeBefore.isEmpty());
    EXPECT_TRUE(noticeAfter.startsWith(QStringLiteral("Live page on: http://127.0.0.1:")));
    EXPECT_EQ(turnedOn["score"]["home"], 2);
    EXPECT_EQ(turnedOn["live"], true);
}

}  // namespace
