#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "core/records/game.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/control_id.h"
#include "shell/app_ids.h"
#include "shell/league_options.h"
#include "support/shell_fixture.h"

namespace id = league_options_id;

namespace {

QRadioButton* radio(QDialog& d, int controlId) {
    return findControl<QRadioButton>(&d, controlId);
}

QComboBox* list(QDialog& d, int controlId) {
    return findControl<QComboBox>(&d, controlId);
}

int click(QDialog& d, int controlId) {
    findControl<QPushButton>(&d, controlId)->click();
    return -1;
}

// What the dialog shows, as the texts of its checked radios and list selections.
QStringList shown(QDialog& d) {
    QStringList s;
    for (int r : {id::kHalves, id::kQuarters, id::kArcNone, id::kArcCollege, id::kArcPro,
                  id::kBonusHalf, id::kBonusQuarter, id::kTimeOutsHalf, id::kTimeOutsGame}) {
        if (radio(d, r)->isChecked()) {
            s << radio(d, r)->text().remove('&');
        }
    }
    for (int l : {id::kFoulOut, id::kFoulTrouble, id::kBonus, id::kTimeOuts}) {
        s << (list(d, l)->currentIndex() < 0 ? QStringLiteral("-") : list(d, l)->currentText());
    }
    return s;
}

}  // namespace

class LeagueOptionsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        leagueRules() = LeagueRules{};
    }
    int run(ScriptedPlatform::DialogHandler handler, Game* game = nullptr) {
        scripted.dialogHandlers.push_back(std::move(handler));
        LeagueOptions dialog(nullptr, game);
        return dialog.execute();
    }
};

TEST_F(LeagueOptionsTest, ShowsTheDefaults) {
    QStringList seen;
    QString caption;
    QStringList foulEntries;
    run([&](QDialog& d) {
        seen = shown(d);
        caption = d.windowTitle();
        for (int i = 0; i < list(d, id::kFoulOut)->count(); ++i) {
            foulEntries << list(d, id::kFoulOut)->itemText(i);
        }
        return click(d, dialog_id::kOk);
    });
    EXPECT_EQ(caption, "Select League Options");
    EXPECT_EQ(seen,
              QStringList({"Quarters", "College", "Quarter", "Game", "5th", "3rd", "5th", "4"}));
    EXPECT_EQ(foulEntries,
              QStringList({"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"}));
    EXPECT_EQ(leagueRules(), LeagueRules{});
}

TEST_F(LeagueOptionsTest, OkStoresEveryControl) {
    const int result = run([&](QDialog& d) {
        radio(d, id::kHalves)->setChecked(true);
        radio(d, id::kArcPro)->setChecked(true);
        list(d, id::kFoulOut)->setCurrentIndex(5);
        list(d, id::kFoulTrouble)->setCurrentIndex(0);
        list(d, id::kBonus)->setCurrentIndex(9);
        list(d, id::kTimeOuts)->setCurrentIndex(2);
        radio(d, id::kBonusHalf)->setChecked(true);
        radio(d, id::kTimeOutsHalf)->setChecked(true);
        return click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, 1);
    const LeagueRules expected{true, ThreePointArc::kPro, 6, 1, 10, false, 3, true};
    EXPECT_EQ(leagueRules(), expected);
}

TEST_F(LeagueOptionsTest, AValueOutsideTheListsIsAnExtraEntryThatOkKeeps) {
    leagueRules().foulOutAfter = 15;
    leagueRules().foulTroubleAfter = 0;
    leagueRules().timeOutsPerPeriod = 12;
    leagueRules().threePointArc = ThreePointArc{9};
    QStringList seen;
    QStringList foulOutEntries;
    QStringList troubleEntries;
    auto entries = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
        return texts;
    };
    run([&](QDialog& d) {
        seen = shown(d);
        foulOutEntries = entries(list(d, id::kFoulOut));
        troubleEntries = entries(list(d, id::kFoulTrouble));
        return click(d, dialog_id::kOk);
    });
    EXPECT_EQ(seen.at(1), "None");
    EXPECT_EQ(seen.mid(4), QStringList({"15th", "0th", "5th", "12"}));
    EXPECT_EQ(foulOutEntries.size(), 11);
    EXPECT_EQ(foulOutEntries.last(), "15th");
    EXPECT_EQ(troubleEntries.first(), "0th");
    EXPECT_EQ(leagueRules().foulOutAfter, 15);
    EXPECT_EQ(leagueRules().foulTroubleAfter, 0);
    EXPECT_EQ(leagueRules().timeOutsPerPeriod, 12);
    EXPECT_EQ(leagueRules().threePointArc, ThreePointArc::kNone);

    // Choosing one of the ten entries replaces the odd value; the next opening has no extra.
    QStringList reopened;
    run([&](QDialog& d) {
        list(d, id::kFoulOut)->setCurrentIndex(5);  // "6th"
        click(d, dialog_id::kOk);
        return -1;
    });
    EXPECT_EQ(leagueRules().foulOutAfter, 6);
    run([&](QDialog& d) {
        reopened = entries(list(d, id::kFoulOut));
        return click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(reopened.size(), 10);
}

TEST_F(LeagueOptionsTest, CancelChangesNothing) {
    for (bool escape : {false, true}) {
        const int result = run([&](QDialog& d) {
            radio(d, id::kHalves)->setChecked(true);
            radio(d, id::kArcNone)->setChecked(true);
            for (int l : {id::kFoulOut, id::kFoulTrouble, id::kBonus, id::kTimeOuts}) {
                list(d, l)->setCurrentIndex(0);
            }
            radio(d, id::kBonusHalf)->setChecked(true);
            radio(d, id::kTimeOutsHalf)->setChecked(true);
            if (escape) {
                d.reject();
                return -1;
            }
            return click(d, dialog_id::kCancel);
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(leagueRules(), LeagueRules{});
    }
}

TEST_F(LeagueOptionsTest, ChoosingHalvesMovesTheGamesPeriod) {
    struct Case {
        int before, after;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{3, 2}, Case{4, 4}, Case{6, 6}}) {
        Game game;
        game.currentPeriod = static_cast<std::int16_t>(c.before);
        run(
            [&](QDialog& d) {
                radio(d, id::kHalves)->setChecked(true);
                return click(d, dialog_id::kOk);
            },
            &game);
        EXPECT_EQ(game.currentPeriod, c.after) << c.before;
    }
    // Quarters move nothing.
    leagueRules() = LeagueRules{};
    Game game;
    game.currentPeriod = 1;
    run([&](QDialog& d) { return click(d, dialog_id::kOk); }, &game);
    EXPECT_EQ(game.currentPeriod, 1);
}

// Tab round the dialog reaches each group of choices on its checked choice, never on another.
TEST_F(LeagueOptionsTest, TabReachesEachGroupOnItsCheckedChoice) {
    QStringList reached;
    run([&](QDialog& d) {
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        list(d, id::kFoulOut)->setFocus();
        for (int step = 0; step < 16; ++step) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            if (auto* choice = qobject_cast<QRadioButton*>(d.focusWidget());
                choice && !reached.contains(choice->text().remove('&'))) {
                reached << choice->text().remove('&');
            }
        }
        return click(d, dialog_id::kCancel);
    });
    reached.sort();
    EXPECT_EQ(reached, QStringList({"College", "Game", "Quarter", "Quarters"}));
}

// The clock's period length belongs to the scheme checked: switching the scheme shows the
// other scheme's length, and OK keeps what was typed for each.
TEST_F(LeagueOptionsTest, TheClockLengthsFollowTheSchemeAndOkKeepsThem) {
    clockSettings() = ClockSettings{};
    run([](QDialog& d) {
        QSpinBox* period = findControl<QSpinBox>(&d, id::kPeriodMinutes);
        QSpinBox* overtime = findControl<QSpinBox>(&d, id::kOvertimeMinutes);
        EXPECT_EQ(period->value(), 8);
        EXPECT_EQ(overtime->value(), 4);
        EXPECT_EQ(period->minimum(), 1);
        EXPECT_EQ(period->maximum(), 60);
        period->setValue(10);
        radio(d, id::kHalves)->setChecked(true);
        EXPECT_EQ(period->value(), 16);
        period->setValue(20);
        overtime->setValue(5);
        return click(d, dialog_id::kOk);
    });
    EXPECT_EQ(clockSettings().quarterMinutes, 10);
    EXPECT_EQ(clockSettings().halfMinutes, 20);
    EXPECT_EQ(clockSettings().overtimeMinutes, 5);
    run([](QDialog& d) {
        findControl<QSpinBox>(&d, id::kPeriodMinutes)->setValue(30);
        return click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(clockSettings().halfMinutes, 20);
    clockSettings() = ClockSettings{};
}
