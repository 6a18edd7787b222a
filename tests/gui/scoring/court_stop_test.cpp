// Stop Game, its save question and a save that fails; closing the screen any other way.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <filesystem>

#include "core/scoring/event_choice.h"
#include "desktop/platform/control_id.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/team_sheet.h"
#include "support/court_fixture.h"
#include "support/dialog_driver.h"
#include "support/temp_dir.h"

namespace {

struct StopCase {
    const char* what;
    std::vector<int> answers;  // to the messages, in order
    bool writable;
    bool closes;
    bool saved;
    QStringList messages;
};

class StopGameTest : public CourtTest, public ::testing::WithParamInterface<StopCase> {};

// Stop Game and the close box ask the same question with the same outcomes.
TEST_P(StopGameTest, AnswersDecideWhetherTheGameSavesAndCloses) {
    const StopCase& c = GetParam();
    for (bool closeBox : {false, true}) {
        const std::string way = std::string(c.what) + (closeBox ? ", close box" : ", Stop Game");
        const auto end = [closeBox](Court& court) {
            if (closeBox) {
                QCloseEvent close;
                QCoreApplication::sendEvent(&court, &close);
            } else {
                click(court, court_id::kStopGame);
            }
        };
        game = liveGame();
        scripted.messages.clear();
        TempDir dir;
        game.fileName = c.writable ? dir.file("game.gam") : dir.file("missing/game.gam");
        settings.promptForShotLocation = 0;
        bool openAfterStop = false;
        run([&](Court& court) {
            pickChoice(event_choice_id::kFreeThrow);
            click(court, court_id::kHomeSlot1);
            scripted.messageAnswers.assign(c.answers.begin(), c.answers.end());
            end(court);
            openAfterStop = court.result() == 0 && !court.stopped();
            if (openAfterStop) {
                // Still scoring: the next event is recorded as usual.
                pickChoice(event_choice_id::kFreeThrow);
                click(court, court_id::kHomeSlot1);
                scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kDiscard});
                end(court);
            }
        });
        EXPECT_EQ(openAfterStop, !c.closes) << way;
        EXPECT_EQ(result, Court::kStoppedResult) << way;
        EXPECT_EQ(std::filesystem::exists(game.fileName), c.saved) << way;
        QStringList shown = scripted.messageTexts();
        EXPECT_EQ(shown.mid(0, c.messages.size()), c.messages) << way;
        EXPECT_EQ(scripted.messages.at(0).caption, "Save Game ?") << way;
        EXPECT_EQ(scripted.messages.at(0).buttons, MessageButtons::YesNoCancel) << way;
        if (c.saved) {
            Game reread;
            ASSERT_TRUE(reread.load(game.fileName));
            EXPECT_EQ(reread.homeEvents.size(), 1u) << way;
        }
        if (!c.writable && c.answers.front() == dialog_result::kYes) {
            EXPECT_EQ(scripted.messages.at(1).caption, "Disk Full ?") << way;
            EXPECT_EQ(game.homeEvents.size(), 2u) << way;  // nothing was lost, scoring went on
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, StopGameTest,
                         ::testing::Values(StopCase{"yes saves and closes",
                                                    {dialog_result::kYes},
                                                    true,
                                                    true,
                                                    true,
                                                    {"Save changes to game ?"}},
                                           StopCase{"no, then discard, closes without saving",
                                                    {dialog_result::kNo, dialog_result::kDiscard},
                                                    true,
                                                    true,
                                                    false,
                                                    {"Save changes to game ?",
                                                     "Discard the 1 event recorded since the "
                                                     "game was last saved?"}},
                                           StopCase{"no, then cancel, keeps scoring",
                                                    {dialog_result::kNo, dialog_result::kCancel},
                                                    true,
                                                    false,
                                                    false,
                                                    {"Save changes to game ?",
                                                     "Discard the 1 event recorded since the "
                                                     "game was last saved?",
                                                     "Save changes to game ?"}},
                                           StopCase{"cancel keeps scoring",
                                                    {dialog_result::kCancel},
                                                    true,
                                                    false,
                                                    false,
                                                    {"Save changes to game ?",
                                                     "Save changes to game ?"}},
                                           StopCase{"a failed save keeps the game open",
                                                    {dialog_result::kYes},
                                                    false,
                                                    false,
                                                    false,
                                                    {"Save changes to game ?", "Can't save game !",
                                                     "Save changes to game ?"}}));

// A write-protected game file is left as it is; the fixed message gives the reason beneath.
TEST_F(CourtTest, AWriteProtectedGameFileIsNotReplacedAndTheReasonIsShown) {
    TempDir dir;
    game = liveGame();
    game.fileName = dir.file("kept.gam");
    ASSERT_TRUE(Game(false).save(game.fileName));
    const auto before = readBytes(game.fileName);
    std::filesystem::permissions(game.fileName, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::others_read);
    settings.promptForShotLocation = 0;
    bool openAfterStop = false;
    run([&](Court& court) {
        pickChoice(event_choice_id::kFreeThrow);
        click(court, court_id::kHomeSlot1);
        scripted.messageAnswers.assign({dialog_result::kYes});
        click(court, court_id::kStopGame);
        openAfterStop = court.result() == 0 && !court.stopped();
        scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kDiscard});
        click(court, court_id::kStopGame);
    });
    EXPECT_TRUE(openAfterStop);
    ASSERT_GE(scripted.messages.size(), 2u);
    EXPECT_EQ(scripted.messages[1].text, "Can't save game !");
    EXPECT_EQ(scripted.messages[1].caption, "Disk Full ?");
    EXPECT_TRUE(scripted.messages[1].detail.contains("write-protected"))
        << scripted.messages[1].detail.toStdString();
    EXPECT_EQ(readBytes(game.fileName), before);
}

// A Stop Game that leaves the game running, clicked or with Alt+G, hands the keyboard back
// to the floor as a time out does: a stray Space afterwards asks nothing again.
TEST_F(CourtTest, AStraySpaceAfterStopGameLeftTheGameRunningAsksNothing) {
    struct Case {
        const char* what;
        bool byKey;
        int answer;
        bool writable;
    };
    const Case cases[] = {
        {"clicked, Cancel", false, dialog_result::kCancel, true},
        {"Alt+G, Cancel", true, dialog_result::kCancel, true},
        {"clicked, Yes and the save failed", false, dialog_result::kYes, false},
        {"Alt+G, Yes and the save failed", true, dialog_result::kYes, false},
    };
    for (const Case& c : cases) {
        game = liveGame();
        scripted.messages.clear();
        TempDir dir;
        game.fileName = c.writable ? dir.file("game.gam") : dir.file("missing/game.gam");
        std::size_t asked = 0;
        run([&](Court& court) {
            court.show();
            court.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
            auto* stop = findControl<QPushButton>(&court, court_id::kStopGame);
            scripted.messageAnswers.assign({c.answer});
            if (c.byKey) {
                QTest::keyClick(&court, Qt::Key_G, Qt::AltModifier);
                EXPECT_FALSE(scripted.messages.empty());  // at once
            } else {
                QTest::mouseClick(stop, Qt::LeftButton);
            }
            asked = scripted.messages.size();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << c.what;
            EXPECT_NE(focus, stop) << c.what;
            QTest::keyClick(focus, Qt::Key_Space);
            QTest::keyClick(focus, Qt::Key_Return);
            court.done(1);
        });
        EXPECT_EQ(scripted.messages.size(), asked) << c.what;
        EXPECT_GE(asked, 1u) << c.what;
        EXPECT_EQ(scripted.messages.front().text, "Save changes to game ?") << c.what;
    }
}

// No sits next to Yes: before the events since the last save are thrown away the scorer is
// told how many, and Cancel (the default, and Escape's answer) keeps every one of them.
TEST_F(CourtTest, NoNamesTheUnsavedEventsAndCancelKeepsThem) {
    TempDir dir;
    game = liveGame();
    game.fileName = dir.file("night.gam");
    settings.promptForShotLocation = 0;
    const auto freeThrows = [&](Court& court, int count) {
        for (int i = 0; i < count; ++i) {
            pickChoice(event_choice_id::kFreeThrow);
            click(court, court_id::kHomeSlot1);
        }
    };
    bool openAfterCancel = false;
    bool closedAfterDiscard = false;
    run([&](Court& court) {
        freeThrows(court, 2);
        ASSERT_TRUE(host.saveGame(game));  // File > Save
        freeThrows(court, 4);
        scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kCancel});
        click(court, court_id::kStopGame);
        openAfterCancel = court.result() == 0 && !court.stopped();
        freeThrows(court, 1);  // scoring goes on
        scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kDiscard});
        click(court, court_id::kStopGame);
        closedAfterDiscard = court.stopped();
    });
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(closedAfterDiscard);
    ASSERT_EQ(scripted.messages.size(), 4u);
    EXPECT_EQ(scripted.messages[1].text,
              "Discard the 4 events recorded since the game was last saved?");
    EXPECT_EQ(scripted.messages[1].caption, "Discard Changes ?");
    EXPECT_EQ(scripted.messages[1].buttons, MessageButtons::DiscardCancel);
    EXPECT_EQ(scripted.messages[3].text,
              "Discard the 5 events recorded since the game was last saved?");
    EXPECT_EQ(game.homeEvents.size(), 7u);
    Game reread;
    ASSERT_TRUE(reread.load(game.fileName));
    EXPECT_EQ(reread.homeEvents.size(), 2u);
}

// With everything saved, No ends the game at once; changes without new events are still
// named before they go.
TEST_F(CourtTest, NoAsksAgainOnlyWhenSomethingIsUnsaved) {
    struct Case {
        const char* what;
        bool substitute;
        QStringList messages;
    };
    const Case cases[] = {
        {"all saved", false, {"Save changes to game ?"}},
        {"a substitution since the save",
         true,
         {"Save changes to game ?", "Discard the changes made since the game was last saved?"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        game = liveGame();
        game.fileName = dir.file("night.gam");
        scripted.messages.clear();
        bool stopped = false;
        run([&](Court& court) {
            ASSERT_TRUE(host.saveGame(game));
            if (c.substitute) {
                pickBench(court, court_id::kHomeBench, 0);
                click(court, court_id::kHomeSlot1);
            }
            scripted.messageAnswers.assign({dialog_result::kNo, dialog_result::kDiscard});
            click(court, court_id::kStopGame);
            stopped = court.stopped();
        });
        EXPECT_TRUE(stopped) << c.what;
        EXPECT_EQ(scripted.messageTexts(), c.messages) << c.what;
    }
}

TEST_F(CourtTest, HelpOpensTheScoringPage) {
    run([&](Court& court) {
        click(court, court_id::kHelp);
        court.done(1);
    });
    EXPECT_EQ(scripted.helpRequests, QStringList{"hshelp.hlp"});
    EXPECT_EQ(scripted.helpPages, QStringList{"hshelp_scoring.html#recording"});
}

TEST_F(CourtTest, EditEventsRecomputesAndRepaintsBothSheets) {
    game.homeEvents.push_back([] {
        GameEvent e;
        e.type = event_type::kShot;
        e.shotResult = shot_result::kThreePointMade;
        e.player.name = "H1";
        return e;
    }());
    run([&](Court& court) {
        scripted.dialogHandlers.push_back([](QDialog& d) {
            d.reject();
            return -1;
        });
        click(court, court_id::kEditHomeEvents);
        court.done(1);
    });
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "EditEvent"}));
    EXPECT_EQ(game.homeScore, 3);
    for (Side side : {Side::Home, Side::Visitor}) {
        EXPECT_TRUE(
            std::any_of(host.bands.begin(), host.bands.end(), [&](const RecordingHost::Band& b) {
                return b.side == side && b.band == team_sheet::wholeTableBand(7);
            }));
    }
}

// Deleting one of a fouled-out bench player's fouls in Edit Events lets him come back in
// at once; the bench list used to keep his ", OUT!" until the next substitution.
TEST_F(CourtTest, EditedFoulsRefreshTheBenchList) {
    game = liveGame();
    addFouls(game, Side::Home, "H6", rules.foulOutAfter);
    QString before;
    QString after;
    run([&](Court& court) {
        auto* list = court.findChild<QComboBox*>(QString::number(court_id::kHomeBench));
        before = list->itemText(0);
        scripted.dialogHandlers.push_back([](QDialog& d) {
            dialog_driver::click(d, edit_event_id::kDelete);
            dialog_driver::click(d, dialog_id::kOk);
            return -1;
        });
        click(court, court_id::kEditHomeEvents);
        after = list->itemText(0);
        court.done(1);
    });
    EXPECT_EQ(before, " 6-H6, OUT!");
    EXPECT_EQ(after, " 6-H6");
}

// A foul-out limit changed in League Options during the game shows on the bench lists at
// once: a player it brings back can come in, one it puts out is marked and stays out.
TEST_F(CourtTest, ANewFoulOutLimitRefreshesTheBenchList) {
    struct Case {
        const char* what;
        int fouls;
        std::int16_t newLimit;
        const char* label;
        bool comesIn;
    };
    const Case cases[] = {
        {"raised past his fouls", 5, 6, " 6-H6", true},
        {"lowered to his fouls", 4, 4, " 6-H6, OUT!", false},
    };
    for (const Case& c : cases) {
        game = liveGame();
        rules = LeagueRules();
        addFouls(game, Side::Home, "H6", c.fouls);
        QString label;
        run([&](Court& court) {
            rules.foulOutAfter = c.newLimit;
            court.refreshPeriodDisplay();
            auto* list = court.findChild<QComboBox*>(QString::number(court_id::kHomeBench));
            label = list->itemText(0);
            pickBench(court, court_id::kHomeBench, 0);
            click(court, court_id::kHomeSlot1);
            court.done(1);
        });
        EXPECT_EQ(label.toStdString(), c.label) << c.what;
        EXPECT_EQ(game.homeTeam.roster.findByName("H6")->floorSlot, c.comesIn ? 1 : 0) << c.what;
    }
}

}  // namespace
