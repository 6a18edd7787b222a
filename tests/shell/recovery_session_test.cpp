// A game in progress is never lost: the recovery copy follows every change and goes when the
// game ends, the next start offers it back, and a second copy of the program keeps off a game
// being scored.
#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <csignal>
#include <filesystem>

#include "core/records/game_file_lock.h"
#include "core/records/game_in_progress_note.h"
#include "core/records/recovery_copy.h"
#include "core/records/unsaved_changes.h"
#include "core/scoring/event_choice.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/scoring/court.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/teams/teams_ids.h"
#include "shell/app_ids.h"
#include "shell/game_recovery.h"
#include "shell/t_my_app.h"
#include "shell/t_my_window.h"
#include "support/dialog_driver.h"
#include "support/live_game.h"
#include "support/teams_test_support.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"

namespace fs = std::filesystem;

namespace {

using namespace dialog_driver;

std::vector<std::uint8_t> bytesOf(const Game& game) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(game.toBytes(bytes, error)) << error;
    return bytes;
}

class RecoverySessionTest : public WindowTest {
protected:
    std::string gamePath;
    std::string copyPath;
    Game saved = liveGame();

    void SetUp() override {
        WindowTest::SetUp();
        scripted.messages.clear();  // the start-up directory has no wallpaper
        gamePath = fromQt(startupFile(QStringLiteral("league.gam")));
        copyPath = gamePath + RecoveryCopy::kSuffix;
        saved.header.homeTeamName = saved.homeTeam.teamName;
        saved.header.visitorTeamName = saved.visitorTeam.teamName;
        ASSERT_TRUE(saved.save(gamePath));
    }
    std::string state() const { return fromQt(stateHome()) + "/hoopsheet"; }
    std::vector<std::string> noted() const { return GameInProgressNote(state()).paths(); }

    // Game Edit of the saved game, Start Game, then script on the scoring screen.
    void scoreSaved(const std::function<void(Court&)>& script) {
        scripted.fileAnswers.push_back(toQt(gamePath));
        onDialog(scripted, [](QDialog& d) { click(d, game_edit_id::kStartGame); });
        onDialog(scripted, [&](QDialog& d) { script(static_cast<Court&>(d)); });
        window->command(menu_id::kGameEdit);
    }
    void recordEvent(Court& court, int choice, int button) {
        onDialog(scripted, [choice](QDialog& d) { click(d, choice); });
        click(court, button);
    }
    // No is followed by the question whether to discard what is unsaved: then is its answer.
    void stopGame(Court& court, int answer, int then = dialog_result::kDiscard) {
        scripted.messageAnswers.push_back(answer);
        if (answer == dialog_result::kNo && UnsavedChanges::of(*window->currentGame()).any) {
            scripted.messageAnswers.push_back(then);
        }
        click(court, court_id::kStopGame);
    }
    // The copy on disk holds exactly the game being scored.
    void expectCopyIsTheGame(const char* after) {
        ASSERT_NE(window->currentGame(), nullptr) << after;
        EXPECT_EQ(readBytes(copyPath), bytesOf(*window->currentGame())) << after;
    }
};

TEST_F(RecoverySessionTest, AfterEveryKindOfChangeTheCopyOnDiskIsTheGameInMemory) {
    appSettings().promptForShotLocation = 0;
    bool noteWhileScoring = false;
    bool lockedWhileScoring = false;
    scoreSaved([&](Court& court) {
        noteWhileScoring = noted() == std::vector<std::string>{gamePath};
        lockedWhileScoring = GameFileLock::heldElsewhere(gamePath);
        expectCopyIsTheGame("start");
        recordEvent(court, event_choice_id::kTwoPointer, court_id::kHomeSlot1);
        expectCopyIsTheGame("an event");
        click(court, court_id::kHomeSlot1 + 1);
        expectCopyIsTheGame("an answer");
        click(court, court_id::kVisitorTimeOut);
        expectCopyIsTheGame("a time out");
        auto* bench = findControl<QComboBox>(&court, court_id::kHomeBench);
        bench->setCurrentIndex(0);
        emit bench->activated(0);
        click(court, court_id::kHomeSlot1 + 2);
        expectCopyIsTheGame("a substitution");
        findControl<QToolButton>(&court, court_id::kPeriodUp)->click();
        expectCopyIsTheGame("a period step");
        court.undo();
        expectCopyIsTheGame("an undo");
        court.redo();
        expectCopyIsTheGame("a redo");
        // What the main window changes (Add Player, Modify Player, League Options, event
        // editing) reaches the copy through the screen's refreshes.
        Game& game = *window->currentGame();
        game.renamePlayer(Side::Home, *game.homeTeam.roster.findByName("H1"),
                          Player{.name = "H1 Renamed", .number = 41});
        window->scoringScreen()->refreshPlayers();
        expectCopyIsTheGame("a renamed player");
        game.visitorTeam.roster.append(Player{.name = "V8", .number = 8});
        window->scoringScreen()->refreshPlayers();
        expectCopyIsTheGame("an added player");
        game.currentPeriod = 3;
        window->scoringScreen()->refreshPeriodDisplay();
        expectCopyIsTheGame("league options");
        game.homeEvents.erase(game.homeEvents.begin());
        click(court, court_id::kEditHomeEvents);
        expectCopyIsTheGame("event editing");
        window->command(menu_id::kGameSave);
        EXPECT_EQ(readBytes(gamePath), bytesOf(game));
        expectCopyIsTheGame("a save");
        EXPECT_TRUE(GameFileLock::heldElsewhere(gamePath)) << "the lock outlives the save";
        stopGame(court, dialog_result::kNo);
    });
    EXPECT_TRUE(noteWhileScoring);
    EXPECT_TRUE(lockedWhileScoring);
    EXPECT_FALSE(fs::exists(copyPath));
    EXPECT_TRUE(noted().empty());
    EXPECT_FALSE(GameFileLock::heldElsewhere(gamePath));
}

// The corrections of event editing and the Roster commands reach the copy at once: each
// Update Event and Delete Event while the dialog is still open, each OK of Add Player and
// Modify Player.
TEST_F(RecoverySessionTest, CorrectionsUpdateTheCopyAsTheyAreMade) {
    appSettings().promptForShotLocation = 0;
    const auto asFileHoldsIt = [this] {
        Game g = *window->currentGame();
        g.purgeDeleted(Side::Home);
        g.purgeDeleted(Side::Visitor);
        return bytesOf(g);
    };
    std::vector<std::string> faults;
    const auto check = [&](const char* after) {
        if (readBytes(copyPath) != asFileHoldsIt()) {
            faults.push_back(after);
        }
    };
    GameEvent editedFoul;
    std::size_t homeAfterDelete = 0;
    scoreSaved([&](Court& court) {
        recordEvent(court, event_choice_id::kFreeThrow, court_id::kHomeSlot1);  // H1 free throw
        recordEvent(court, event_choice_id::kDefensiveFoul,
                    court_id::kHomeSlot1 + 1);  // H2 defensive foul
        onDialog(scripted, [&](QDialog& d) {
            choose(d, edit_event_id::kEvent, 1);  // the foul
            choose(d, edit_event_id::kSubType, foul_kind::kLooseBall);
            click(d, edit_event_id::kUpdate);
            check("an Update Event");
            editedFoul = window->currentGame()->homeEvents[1];
            choose(d, edit_event_id::kEvent, 0);  // the free throw
            click(d, edit_event_id::kDelete);
            check("a Delete Event");
            click(d, dialog_id::kOk);
        });
        click(court, court_id::kEditHomeEvents);
        check("event editing closed");
        homeAfterDelete = window->currentGame()->homeEvents.size();
        onDialog(scripted, [](QDialog& d) {
            type(d, add_player_id::kName, QStringLiteral("Ortiz"));
            click(d, add_player_id::kVisitingTeam);
            click(d, add_player_id::kAdd);
        });
        window->command(menu_id::kAddPlayer);
        check("Add Player");
        onDialog(scripted, [](QDialog& d) {
            selectRow(d, modify_player_id::kRoster, 1);
            type(d, modify_player_id::kName, QStringLiteral("Second Renamed"));
            click(d, dialog_id::kOk);
        });
        window->command(menu_id::kModifyPlayer);
        check("Modify Player");
        stopGame(court, dialog_result::kNo);
    });
    EXPECT_TRUE(faults.empty()) << "the copy missed: " << faults.front();
    EXPECT_EQ(editedFoul.foulKind, foul_kind::kLooseBall);
    EXPECT_EQ(homeAfterDelete, 1u);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"GameEdit", "Court", "TEvent", "TEvent",
                                                "EditEvent", "AddPlayer", "ModifyPlayer"}));
}

// Told to end (logout, shutdown) while a game is scored, the program writes its settings and
// ends by the signal without ending the game: the game file stays as it was, and the copy
// with the event just recorded and the note stay for the next start to offer back.
TEST_F(RecoverySessionTest, TerminationDuringAGameKeepsTheGameForTheNextStart) {
    appSettings().promptForShotLocation = 0;
    const std::vector<std::uint8_t> fileBefore = readBytes(gamePath);
    for (int signal : {SIGTERM, SIGHUP}) {
        EXPECT_EXIT(
            {
                leagueRules().foulOutAfter = 7;
                scoreSaved([&](Court& court) {
                    recordEvent(court, event_choice_id::kTwoPointer, court_id::kHomeSlot1);
                    TMyApp::endAtSignal(*window, signal);
                });
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
        EXPECT_EQ(readBytes(gamePath), fileBefore) << signal;
        Game copy;
        ASSERT_TRUE(copy.load(copyPath)) << signal;
        EXPECT_EQ(copy.homeEvents.size(), saved.homeEvents.size() + 1) << signal;
        EXPECT_EQ(noted(), std::vector<std::string>{gamePath}) << signal;
        EXPECT_TRUE(readConfigSettings().contains(QStringLiteral("Foul Out After  : 7\r\n")))
            << signal;
        fs::remove(copyPath);
        fs::remove_all(state());
        fs::remove_all(fromQt(config.path()) + "/hoopsheet");
    }
}

TEST_F(RecoverySessionTest, StopGameRemovesTheCopyWithEitherAnswer) {
    for (int answer : {dialog_result::kYes, dialog_result::kNo}) {
        ASSERT_TRUE(saved.save(gamePath));
        appSettings().promptForShotLocation = 0;
        bool copyWhileScoring = false;
        scoreSaved([&](Court& court) {
            recordEvent(court, event_choice_id::kFreeThrow, court_id::kVisitorSlot1);
            copyWhileScoring = fs::exists(copyPath);
            stopGame(court, answer);
        });
        EXPECT_TRUE(copyWhileScoring) << answer;
        EXPECT_FALSE(fs::exists(copyPath)) << answer;
        EXPECT_TRUE(noted().empty()) << answer;
        Game file;
        ASSERT_TRUE(file.load(gamePath));
        EXPECT_EQ(file.visitorEvents.size(), answer == dialog_result::kYes ? 1u : 0u) << answer;
    }
}

// No, then Cancel on "Discard the ... events?": scoring goes on and the copy keeps every event,
// ready for a crash; only Discard lets the copy go.
TEST_F(RecoverySessionTest, CancellingTheDiscardKeepsTheCopy) {
    appSettings().promptForShotLocation = 0;
    bool scoringAfterCancel = false;
    bool stoppedAfterDiscard = false;
    scoreSaved([&](Court& court) {
        recordEvent(court, event_choice_id::kFreeThrow, court_id::kVisitorSlot1);
        recordEvent(court, event_choice_id::kFreeThrow, court_id::kHomeSlot1);
        stopGame(court, dialog_result::kNo, dialog_result::kCancel);
        scoringAfterCancel = !court.stopped();
        expectCopyIsTheGame("no, then cancel");
        stopGame(court, dialog_result::kNo);
        stoppedAfterDiscard = court.stopped();
    });
    EXPECT_TRUE(scoringAfterCancel);
    EXPECT_TRUE(stoppedAfterDiscard);
    EXPECT_EQ(scripted.messageTexts().count(
                  "Discard the 2 events recorded since the game was last saved?"),
              2);
    EXPECT_FALSE(fs::exists(copyPath));
}

TEST_F(RecoverySessionTest, UndoOfThreeThenRedoOfOneLeavesTheFilesAsExpected) {
    appSettings().promptForShotLocation = 0;
    scoreSaved([&](Court& court) {
        recordEvent(court, event_choice_id::kFreeThrow, court_id::kHomeSlot1);  // H1 free throw
        recordEvent(court, event_choice_id::kOffensiveFoul, court_id::kVisitorSlot1);  // V1 foul
        recordEvent(court, event_choice_id::kFreeThrow, court_id::kHomeSlot1 + 1);  // H2 free throw
        recordEvent(court, event_choice_id::kFreeThrowMissed,
                    court_id::kVisitorSlot1 + 1);  // V2 missed free throw
        court.undo();
        court.undo();
        court.undo();
        court.redo();
        expectCopyIsTheGame("undo and redo");
        window->command(menu_id::kGameSave);
        stopGame(court, dialog_result::kNo);
    });
    Game file;
    ASSERT_TRUE(file.load(gamePath));
    ASSERT_EQ(file.homeEvents.size(), 1u);
    EXPECT_EQ(file.homeEvents[0].player.name, "H1");
    ASSERT_EQ(file.visitorEvents.size(), 1u);
    EXPECT_EQ(file.visitorEvents[0].type, event_type::kFoul);
    EXPECT_FALSE(fs::exists(copyPath));
}

// The game file holds one event; the copy a crash left holds three more and a later period.
class RecoveryOfferTest : public RecoverySessionTest {
protected:
    Game later;

    void SetUp() override {
        RecoverySessionTest::SetUp();
        later = saved;
        for (const char* name : {"H1", "H2"}) {
            GameEvent e;
            e.player = *later.homeTeam.roster.findByName(name);
            e.type = event_type::kShot;
            e.shotResult = shot_result::kTwoPointMade;
            later.homeEvents.push_back(e);
        }
        later.visitorEvents.push_back(later.homeEvents.back());
        later.visitorEvents.back().player.name = "V3";
        later.currentPeriod = 2;
        std::string error;
        RecoveryCopy copy(gamePath, state());
        ASSERT_TRUE(copy.write(later, error)) << error;
        ASSERT_TRUE(GameInProgressNote(state()).add(gamePath));
    }
};

TEST_F(RecoveryOfferTest, AtStartYesRestoresEveryEventForScoring) {
    scripted.messageAnswers.push_back(dialog_result::kYes);
    std::vector<GameEvent> homeWhileScoring;
    std::vector<GameEvent> visitorWhileScoring;
    int periodWhileScoring = -1;
    onDialog(scripted, [&](QDialog& court) {
        homeWhileScoring = window->currentGame()->homeEvents;
        visitorWhileScoring = window->currentGame()->visitorEvents;
        periodWhileScoring = window->currentGame()->currentPeriod;
        stopGame(static_cast<Court&>(court), dialog_result::kYes);
    });
    offerRecoveryAtStart(*window);
    ASSERT_FALSE(scripted.messages.empty());
    EXPECT_EQ(scripted.messages[0].text,
              "The game Harbor Hawks vs Valley Vipers of 3/14/97 was not saved when the program "
              "last ended. The recovery copy has 2 home and 1 visiting events; the game file "
              "has 0 and 0. Recover the copy?");
    EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(scripted.dialogsRun, QStringList{"Court"});  // straight to scoring
    EXPECT_EQ(homeWhileScoring, later.homeEvents);
    EXPECT_EQ(visitorWhileScoring, later.visitorEvents);
    EXPECT_EQ(periodWhileScoring, 2);
    Game file;
    ASSERT_TRUE(file.load(gamePath));
    EXPECT_EQ(file.homeEvents, later.homeEvents);  // the scorer saved it to the game file
    EXPECT_FALSE(fs::exists(copyPath));
    EXPECT_TRUE(noted().empty());
}

TEST_F(RecoveryOfferTest, NoAsksWhetherToDeleteTheCopy) {
    struct Case {
        int deleteAnswer;
        bool copyKept;
    };
    for (const Case& c : {Case{dialog_result::kNo, true}, Case{dialog_result::kYes, false}}) {
        scripted.messages.clear();
        scripted.messageAnswers.assign({dialog_result::kNo, c.deleteAnswer});
        offerRecoveryAtStart(*window);
        ASSERT_EQ(scripted.messages.size(), 2u);
        EXPECT_EQ(scripted.messages[1].text, "Delete the recovery copy of this game?");
        EXPECT_EQ(fs::exists(copyPath), c.copyKept);
        EXPECT_EQ(noted().size(), c.copyKept ? 1u : 0u);
    }
    EXPECT_TRUE(scripted.dialogsRun.isEmpty());
    scripted.messages.clear();
    offerRecoveryAtStart(*window);  // nothing left to offer
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(RecoveryOfferTest, GameEditOffersTheCopyOfTheFileItOpens) {
    GameInProgressNote(state()).remove(gamePath);  // a copy found beside its file alone
    scripted.fileAnswers.push_back(toQt(gamePath));
    scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kNo});
    onDialog(scripted, [](QDialog& d) { click(d, dialog_id::kCancel); });
    window->command(menu_id::kGameEdit);
    ASSERT_GE(scripted.messages.size(), 2u);
    EXPECT_TRUE(scripted.messages[0].text.endsWith("Recover the copy?"));
    // Declined, Game Edit goes on with the game file itself.
    EXPECT_EQ(scripted.dialogsRun, QStringList{"GameEdit"});
    EXPECT_TRUE(fs::exists(copyPath));
}

TEST_F(RecoveryOfferTest, ADamagedCopyIsNamedWithWhereItWasLeft) {
    std::vector<std::uint8_t> cut = readBytes(copyPath);
    cut.resize(cut.size() - 10);
    writeBytes(copyPath, cut);
    offerRecoveryAtStart(*window);
    EXPECT_EQ(scripted.messageTexts(),
              QStringList{toQt("The recovery copy of league.gam cannot be read (cut short); it "
                               "was left at " +
                               copyPath + ".")});
    EXPECT_TRUE(fs::exists(copyPath));
    EXPECT_TRUE(noted().empty());
    EXPECT_TRUE(scripted.dialogsRun.isEmpty());
}

// The file holds more than the copy: Yes would lose events, so No is the answer Enter gives.
TEST_F(RecoveryOfferTest, ACopyDifferentFromTheFileIsOfferedWithNoAsTheDefault) {
    ASSERT_TRUE(later.save(gamePath));
    Game fewer = later;
    fewer.homeEvents.resize(1);
    std::string error;
    ASSERT_TRUE(RecoveryCopy(gamePath, state()).write(fewer, error)) << error;
    scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kNo});
    offerRecoveryAtStart(*window);
    ASSERT_EQ(scripted.messages.size(), 2u);
    EXPECT_EQ(scripted.messages[0].text,
              "The game Harbor Hawks vs Valley Vipers of 3/14/97 has a recovery copy that is "
              "different from the game file, not newer: it does not hold every event of the "
              "file. The recovery copy has 1 home and 1 visiting event; the game file has 2 and "
              "1. Recover the copy?");
    EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::YesNoDefaultNo);
    Game file;
    ASSERT_TRUE(file.load(gamePath));
    EXPECT_EQ(file.homeEvents, later.homeEvents);
}

// A FIFO named in the note, or chosen in Game Edit, is never opened: the start and the command
// go on at once (an alarm ends the child if anything waits).
TEST_F(RecoverySessionTest, AFifoInTheNoteOrChosenForGameEditNeverHangs) {
    const std::string fifo = fromQt(startupFile(QStringLiteral("fifo.gam")));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    ASSERT_TRUE(GameInProgressNote(state()).add(fifo));
    constexpr unsigned kPatienceSeconds = 5;
    EXPECT_EXIT(
        {
            ::alarm(kPatienceSeconds);
            offerRecoveryAtStart(*window);
            scripted.fileAnswers.push_back(toQt(fifo));
            window->command(menu_id::kGameEdit);
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RecoveryOfferTest, ACopyWithNothingNewIsRemovedUnasked) {
    ASSERT_TRUE(later.save(gamePath));
    offerRecoveryAtStart(*window);
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_FALSE(fs::exists(copyPath));
    EXPECT_TRUE(noted().empty());
}

// Another copy of the program holds the game: it is not opened for scoring, and a new game
// is not saved over it.
TEST_F(RecoverySessionTest, TheLockRefusesASecondOpener) {
    GameFileLock otherCopy;
    ASSERT_EQ(otherCopy.lock(gamePath), GameFileLock::Outcome::Locked);
    scripted.fileAnswers.push_back(toQt(gamePath));
    window->command(menu_id::kGameEdit);
    EXPECT_EQ(scripted.messageTexts(),
              QStringList{"This game is open in another copy of Hoopsheet"});
    EXPECT_TRUE(scripted.dialogsRun.isEmpty());

    // At start its noted copy is left to the copy that scores it.
    ASSERT_TRUE(GameInProgressNote(state()).add(gamePath));
    std::string error;
    Game more = saved;
    GameEvent blocked;
    blocked.player = saved.homeTeam.roster.players[0];
    blocked.type = event_type::kBlockedShot;
    more.homeEvents.push_back(blocked);
    ASSERT_TRUE(RecoveryCopy(gamePath, state()).write(more, error));
    scripted.messages.clear();
    offerRecoveryAtStart(*window);
    EXPECT_TRUE(scripted.messages.empty());

    otherCopy.release();
    scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kNo});
    offerRecoveryAtStart(*window);
    EXPECT_EQ(scripted.messages.size(), 2u);
}

TEST_F(RecoverySessionTest, CancellingTheFileChooserAfterStartGameReturnsToTheSetup) {
    const QString home = startupFile(QStringLiteral("h.tem"));
    const QString visitor = startupFile(QStringLiteral("v.tem"));
    ASSERT_TRUE(fullTeam("Hawks").save(fromQt(home)));
    ASSERT_TRUE(fullTeam("Vipers").save(fromQt(visitor)));
    const QString path = startupFile(QStringLiteral("new.gam"));
    onDialog(scripted, [&](QDialog& d) {
        scripted.fileAnswers.push_back(home);
        click(d, game_edit_id::kSelectHome);
        scripted.fileAnswers.push_back(visitor);
        click(d, game_edit_id::kSelectVisitor);
        type(d, game_edit_id::kCourt, QStringLiteral("Riverside Gym"));
        scripted.fileAnswers.push_back(QString());  // the chooser cancelled
        click(d, game_edit_id::kStartGame);
    });
    QString courtShown;
    QString homeShown;
    onDialog(scripted, [&](QDialog& d) {
        courtShown = text(d, game_edit_id::kCourt);
        homeShown = text(d, game_edit_id::kHomeBox);
        scripted.fileAnswers.push_back(path);
        click(d, game_edit_id::kStartGame);
    });
    onDialog(scripted,
             [&](QDialog& court) { stopGame(static_cast<Court&>(court), dialog_result::kYes); });
    window->command(menu_id::kGameNew);
    EXPECT_EQ(courtShown, "Riverside Gym");
    EXPECT_TRUE(homeShown.startsWith("Name: Hawks")) << fromQt(homeShown);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"GameEdit", "GameEdit", "Court"}));
    Game file;
    ASSERT_TRUE(file.load(fromQt(path)));
    EXPECT_EQ(file.header.court, "Riverside Gym");
    EXPECT_EQ(file.homeTeam.teamName, "Hawks");
}

}  // namespace
