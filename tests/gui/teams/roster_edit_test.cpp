#include "gui/teams/roster_edit.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "desktop/platform/control_id.h"
#include "gui/teams/teams_ids.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/teams_test_support.h"

namespace {

namespace id = roster_edit_id;
using namespace dialog_driver;

constexpr int kGuard = 1;
constexpr int kForward = 3;
const QString kConflict =
    QStringLiteral("Can't start two players at same position!  Player moved to bench.");

class RosterEditTest : public ShellTest {
protected:
    int run(Team& team, std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        RosterEdit dialog(nullptr, team);
        return dialog.execute();
    }

    // Fills the fields as a user does and presses Add Player.
    static void add(QDialog& d, const QString& name, int positionIndex, int numberIndex, int slot) {
        type(d, id::kName, name);
        choose(d, id::kPosition, positionIndex);
        choose(d, id::kNumber, numberIndex);
        click(d, id::kNotStarter + slot);
        click(d, id::kAddPlayer);
    }
};

TEST_F(RosterEditTest, RosterBuiltFromEmpty) {
    Team team;
    int result = run(team, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Roster");
        EXPECT_TRUE(entries(d, id::kRosterList).isEmpty());
        EXPECT_EQ(chosen(d, id::kPosition), -1);
        auto& rd = static_cast<RosterEdit&>(d);
        EXPECT_EQ(rd.currentPlayer(), -1);
        selectRow(d, id::kRosterList, 0);  // nothing to select: nothing changes
        EXPECT_TRUE(team.roster.players.empty());

        // A guard put in the center's slot becomes a center, and the fields clear.
        add(d, QStringLiteral("Jonah Brandt"), kGuard, 45, 3);
        EXPECT_EQ(entries(d, id::kRosterList), QStringList{"Jonah Brandt, C"});
        EXPECT_EQ(entries(d, id::kLineupList), QStringList{"Jonah Brandt, C"});
        EXPECT_EQ(d.windowTitle(), "No Player Selected");
        EXPECT_EQ(text(d, id::kName), "");
        EXPECT_EQ(chosen(d, id::kPosition), -1);
        EXPECT_EQ(chosen(d, id::kNumber), -1);
        EXPECT_TRUE(isChecked(d, id::kNotStarter + 3));  // the radios keep their state
        EXPECT_TRUE(shownMessages(scripted).isEmpty());

        // A second player for the same slot goes to the bench with his own position.
        add(d, QStringLiteral("Grant Holloway"), kForward, 51, 3);
        EXPECT_EQ(shownMessages(scripted), QStringList{kConflict});
        EXPECT_EQ(scripted.messages.back().caption, "Starter already at that position!");
        EXPECT_EQ(scripted.messages.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(entries(d, id::kRosterList),
                  (QStringList{"Jonah Brandt, C", "Grant Holloway, F*"}));
        EXPECT_EQ(entries(d, id::kLineupList), QStringList{"Jonah Brandt, C"});

        // Delete with no player selected does nothing.
        click(d, id::kDelete);
        EXPECT_EQ(team.roster.playerCount(), 2);

        // A 30-character name keeps its first 20; the first number entry is "00".
        add(d, QStringLiteral("Bartholomew Featherstonehaugh"), kGuard, 0, 0);
        add(d, QStringLiteral("Kofi Mensah"), kForward, 1, 0);
        add(d, QStringLiteral("andre Whitfield"), kGuard, 1, 1);
        add(d, QStringLiteral("Zed Arbuckle"), kForward, 1, 4);

        selectRow(d, id::kRosterList, 2);
        EXPECT_EQ(d.windowTitle(), "Player 3 out of 6");
        EXPECT_EQ(text(d, id::kName), "Bartholomew Feathers");
        EXPECT_EQ(chosenText(d, id::kNumber), "00");
        EXPECT_EQ(selectedRow(d, id::kLineupList), -1);  // a bench player has no entry there
        selectRow(d, id::kRosterList, 3);
        EXPECT_EQ(chosenText(d, id::kNumber), "0");
        EXPECT_EQ(chosenText(d, id::kPosition), "Forward");
        EXPECT_TRUE(isChecked(d, id::kNotStarter));
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    ASSERT_EQ(team.roster.playerCount(), 6);
    const auto& p = team.roster.players;
    EXPECT_EQ(p[0].position, position::kCenter);
    EXPECT_EQ(p[0].floorSlot, 3);
    EXPECT_EQ(p[0].number, 44);
    EXPECT_EQ(p[1].floorSlot, 0);
    EXPECT_EQ(p[1].position, position::kForward);
    EXPECT_EQ(p[2].name, "Bartholomew Feathers");
    EXPECT_EQ(p[2].number, kNumberDoubleZero);
    EXPECT_EQ(p[3].number, 0);
    EXPECT_EQ(p[4].floorSlot, 1);
    EXPECT_EQ(p[4].position, position::kGuard);
}

TEST_F(RosterEditTest, LineupListIsSortedIgnoringCase) {
    Team team = teamOf("T", {{"zeke", 1, 1}, {"Adam", 2, 2}, {"bob", 3, 0}, {"Carl", 4, 4}});
    run(team, [&](QDialog& d) {
        EXPECT_EQ(entries(d, id::kLineupList), (QStringList{"Adam, G", "Carl, F", "zeke, G"}));
        EXPECT_EQ(entries(d, id::kRosterList),
                  (QStringList{"zeke, G", "Adam, G", "bob, F*", "Carl, F"}));
        // Choosing a lineup entry makes his roster entry current.
        selectRow(d, id::kLineupList, 1);
        EXPECT_EQ(selectedRow(d, id::kRosterList), 3);
        EXPECT_EQ(d.windowTitle(), "Player 4 out of 4");
        EXPECT_EQ(text(d, id::kName), "Carl");
        click(d, dialog_id::kCancel);
    });
}

TEST_F(RosterEditTest, OpensOnFirstPlayerAndSavesFieldsBeforeASelectionChange) {
    Team team = teamOf("T", {{"Ames", 7, 2}, {"Baker", 8, 0}});
    team.roster.players[0].playedInPeriod[0] = 1;
    team.roster.players[1].playedInPeriod[1] = 1;
    run(team, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Roster");
        EXPECT_EQ(text(d, id::kName), "Ames");
        EXPECT_EQ(chosenText(d, id::kNumber), "7");
        EXPECT_TRUE(isChecked(d, id::kNotStarter + 2));
        EXPECT_EQ(selectedRow(d, id::kRosterList), 0);
        type(d, id::kName, QStringLiteral("Amesbury"));
        selectRow(d, id::kRosterList, 1);
        // Renaming a starter is no conflict with himself: he keeps his slot.
        EXPECT_EQ(entries(d, id::kRosterList), (QStringList{"Amesbury, G", "Baker, F*"}));
        EXPECT_TRUE(shownMessages(scripted).isEmpty());
        EXPECT_EQ(text(d, id::kName), "Baker");
        click(d, dialog_id::kCancel);
    });
    // The save replaced the record whole; the player not saved keeps his flags.
    EXPECT_EQ(team.roster.players[0].name, "Amesbury");
    EXPECT_EQ(team.roster.players[0].playedInPeriod[0], 0);
    EXPECT_EQ(team.roster.players[1].playedInPeriod[1], 1);
}

// A list makes its first entry current, without selecting it, when the Tab key brings the
// focus to it: that must neither show another player nor save the fields into the one shown.
TEST_F(RosterEditTest, AnEntryThatIsOnlyCurrentSelectsNobody) {
    Team team = teamOf("T", {{"Ames", 7, 2}, {"Baker", 8, 0}, {"Cole", 9, 1}});
    team.roster.players[0].playedInPeriod[0] = 1;
    auto makeCurrent = [](QDialog& d, int listId) {
        auto* list = findControl<QListWidget>(&d, listId);
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
    };
    run(team, [&](QDialog& d) {
        auto& rd = static_cast<RosterEdit&>(d);
        makeCurrent(d, id::kLineupList);
        EXPECT_EQ(d.windowTitle(), "Edit Roster");
        EXPECT_EQ(rd.currentPlayer(), 0);
        EXPECT_EQ(text(d, id::kName), "Ames");

        click(d, id::kClearData);
        makeCurrent(d, id::kRosterList);
        EXPECT_EQ(d.windowTitle(), "No Player Selected");
        EXPECT_EQ(rd.currentPlayer(), -1);
        EXPECT_EQ(text(d, id::kName), "");

        // An entry picked is still shown.
        selectRow(d, id::kLineupList, 0);
        EXPECT_EQ(text(d, id::kName), "Ames");
        EXPECT_EQ(selectedRow(d, id::kRosterList), 0);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(team.roster.players[0].playedInPeriod[0], 1);
}

// The lists worked with the mouse and the keys on the dialog shown: a click and an arrow key
// pick a player, while Tab only moves the focus.
TEST_F(RosterEditTest, ClickAndArrowKeysPickAPlayerTabDoesNot) {
    Team team = teamOf("T", {{"Ames", 7, 2}, {"Baker", 8, 0}, {"Cole", 9, 1}});
    run(team, [&](QDialog& d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* roster = findControl<QListWidget>(&d, id::kRosterList);
        roster->setFocus();
        QTest::keyClick(roster, Qt::Key_Tab);
        EXPECT_EQ(d.focusWidget(), findControl<QListWidget>(&d, id::kLineupList));
        EXPECT_EQ(d.windowTitle(), "Edit Roster");
        EXPECT_EQ(text(d, id::kName), "Ames");

        QTest::mouseClick(roster->viewport(), Qt::LeftButton, {},
                          roster->visualItemRect(roster->item(1)).center());
        EXPECT_EQ(d.windowTitle(), "Player 2 out of 3");
        QTest::keyClick(roster, Qt::Key_Down);
        EXPECT_EQ(d.windowTitle(), "Player 3 out of 3");
        EXPECT_EQ(text(d, id::kName), "Cole");
        click(d, dialog_id::kCancel);
    });
}

// Tab from the number, and Shift+Tab from Add Player, reach the starting position on the button
// of the shown player's slot, as a group of choices does on the desktop, whichever slot it is.
TEST_F(RosterEditTest, TabReachesTheStartingPositionOnTheCheckedSlot) {
    for (int slot : {1, 3, 0}) {
        Team team = teamOf("T", {{"Ames", 7, slot}, {"Baker", 8, slot == 0 ? 1 : 0}});
        run(team, [&](QDialog& d) {
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            auto* number = findControl<QWidget>(&d, id::kNumber);
            number->setFocus();
            QTest::keyClick(number, Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), findControl<QWidget>(&d, id::kNotStarter + slot)) << slot;
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), findControl<QWidget>(&d, id::kAddPlayer)) << slot;
            QTest::keyClick(d.focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(d.focusWidget(), findControl<QWidget>(&d, id::kNotStarter + slot)) << slot;
            EXPECT_TRUE(isChecked(d, id::kNotStarter + slot)) << slot;
            click(d, dialog_id::kCancel);
        });
    }
}

TEST_F(RosterEditTest, UpdateSavesIntoTheShownPlayerWithTheConflictTest) {
    Team team = teamOf("T", {{"Ames", 7, 3}, {"Baker", 8, 0}});
    run(team, [&](QDialog& d) {
        selectRow(d, id::kRosterList, 1);
        click(d, id::kNotStarter + 3);
        click(d, id::kUpdatePlayer);
        EXPECT_EQ(shownMessages(scripted), QStringList{kConflict});
        EXPECT_TRUE(isChecked(d, id::kNotStarter));
        EXPECT_EQ(d.windowTitle(), "Player 2 out of 2");
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(team.roster.players[1].floorSlot, 0);
}

TEST_F(RosterEditTest, OkWritesTheShownPlayerWithoutConflictTestKeepingHisFlags) {
    Team team = teamOf("T", {{"Ames", 7, 3}, {"Baker", 8, 0}});
    team.roster.players[1].playedInPeriod[2] = 1;
    int result = run(team, [&](QDialog& d) {
        selectRow(d, id::kRosterList, 1);
        choose(d, id::kPosition, kGuard);
        click(d, id::kNotStarter + 3);
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_TRUE(shownMessages(scripted).isEmpty());
    const Player& baker = team.roster.players[1];
    EXPECT_EQ(baker.floorSlot, 3);
    EXPECT_EQ(baker.position, position::kCenter);
    EXPECT_EQ(baker.playedInPeriod[2], 1);
    EXPECT_EQ(team.roster.players[0].floorSlot, 3);  // two in slot 3 now
}

TEST_F(RosterEditTest, DeletingAStarterClearsHisSlot) {
    Team team = teamOf("T", {{"Ames", 7, 2}, {"Baker", 8, 0}});
    run(team, [&](QDialog& d) {
        click(d, id::kDelete);
        EXPECT_TRUE(entries(d, id::kLineupList).isEmpty());
        EXPECT_EQ(entries(d, id::kRosterList), QStringList{"Baker, F*"});
        EXPECT_TRUE(isChecked(d, id::kNotStarter));
        EXPECT_EQ(d.windowTitle(), "No Player Selected");
        // Clear Data acts as a button and never stays checked.
        selectRow(d, id::kRosterList, 0);
        click(d, id::kClearData);
        EXPECT_FALSE(isChecked(d, id::kClearData));
        EXPECT_EQ(d.windowTitle(), "No Player Selected");
        EXPECT_EQ(selectedRow(d, id::kRosterList), -1);
        click(d, dialog_id::kOk);  // no player shown: nothing written
    });
    ASSERT_EQ(team.roster.playerCount(), 1);
    EXPECT_EQ(team.roster.players[0].name, "Baker");
}

TEST_F(RosterEditTest, NameFieldTakesOnlyWhatTheFileCanHold) {
    Team team;
    run(team, [&](QDialog& d) {
        type(d, id::kName, QString(40, QChar('x')));
        EXPECT_EQ(text(d, id::kName).size(), 34);
        type(d, id::kName, QStringLiteral("Ren\u00e9e \u03a9mega \u20ac"));
        EXPECT_EQ(text(d, id::kName), QStringLiteral("Ren\u00e9e mega \u20ac"));
        click(d, dialog_id::kCancel);
    });
}

}  // namespace
