#include "gui/teams/team_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "desktop/platform/control_id.h"
#include "gui/teams/roster_edit.h"
#include "gui/teams/teams_ids.h"
#include "gui/teams/tlogo_static.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/teams_test_support.h"

namespace {

namespace id = team_edit_id;
using namespace dialog_driver;

constexpr QRgb kLogoColour = 0xff204080;

class TeamEditTest : public ShellTest {
protected:
    int run(Team& team, std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        TeamEdit dialog(nullptr, team);
        return dialog.execute();
    }
};

TEST_F(TeamEditTest, NewTeamWithoutDefaultLogoSaysSoAndWorksOtherwise) {
    Team team;
    int result = run(team, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Team");
        EXPECT_EQ(text(d, id::kFade), "  0%");
        EXPECT_EQ(chosenText(d, id::kLogoMode), "Fit to Window");
        EXPECT_TRUE(static_cast<TeamEdit&>(d).logo()->dib().isNull());
        type(d, id::kTeamName, QStringLiteral("Corvane Comets"));
        type(d, id::kCoach, QStringLiteral("Dale Whitcombe and a very long tail"));
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_EQ(shownMessages(scripted), QStringList{"Cannot open bitmap file, default.bmp"});
    EXPECT_EQ(team.teamName, "Corvane Comets");
    EXPECT_EQ(team.coach, "Dale Whitcombe and a ver");  // 24 characters
}

// The editor opens in the Team Name field with the name selected, so typing replaces it,
// while a long name still shows its beginning.
TEST_F(TeamEditTest, ANameTypedOnOpeningReplacesTheOldOne) {
    Team team;
    team.teamName = "Ridgeway Summit";
    run(team, [&](QDialog& d) {
        auto* name = findControl<QLineEdit>(&d, id::kTeamName);
        EXPECT_EQ(d.focusWidget(), name);
        EXPECT_EQ(name->cursorPosition(), 0);
        QTest::keyClicks(name, QStringLiteral("Hill"));
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(team.teamName, "Hill");
}

struct FadeCase {
    int start;
    int button;
    int expected;
};

// A name longer than its field is shown from its first letter, not scrolled to its end.
TEST_F(TeamEditTest, LongNamesAreShownFromTheirStart) {
    Team team;
    team.teamName = "Corvane Fighting Comets";
    team.coach = "Bartholomew Kowalczewski";
    Player player;
    player.name = "Maximiliana Wolfesch";
    team.roster.append(player);
    run(team, [&](QDialog& d) {
        for (int field : {id::kTeamName, id::kCoach}) {
            EXPECT_EQ(findControl<QLineEdit>(&d, field)->cursorPosition(), 0) << field;
        }
        onDialog(scripted, [](QDialog& r) {
            EXPECT_EQ(findControl<QLineEdit>(&r, roster_edit_id::kName)->cursorPosition(), 0);
            click(r, dialog_id::kCancel);
        });
        click(d, id::kEditRoster);
        click(d, dialog_id::kCancel);
    });
}

TEST_F(TeamEditTest, FadeStepsByFiveWithinLimitsAndCommitsAtOnce) {
    const FadeCase cases[] = {
        {95, id::kFadeUp, 100}, {100, id::kFadeUp, 100}, {5, id::kFadeDown, 0},
        {0, id::kFadeDown, 0},  {50, id::kFadeUp, 55},
    };
    writeBitmap(QStringLiteral("logo.bmp"), 8, 6, kLogoColour);
    for (const FadeCase& c : cases) {
        Team team;
        team.logoFile = "logo.bmp";
        team.logoFade = static_cast<std::int16_t>(c.start);
        run(team, [&](QDialog& d) {
            click(d, c.button);
            EXPECT_EQ(text(d, id::kFade), QString::asprintf("%3d%%", c.expected));
            EXPECT_EQ(static_cast<TeamEdit&>(d).logo()->fade(), c.expected);
            click(d, dialog_id::kCancel);
        });
        EXPECT_EQ(team.logoFade, c.expected) << c.start;
    }
    EXPECT_TRUE(shownMessages(scripted).isEmpty());
}

// The fade has no field to type in: Tab goes on from the layout list to the arrows, and Space
// presses the one that has the focus.
TEST_F(TeamEditTest, FadeArrowsWorkFromTheKeyboard) {
    Team team;
    team.logoFade = 50;
    run(team, [&](QDialog& d) {
        findControl<QComboBox>(&d, id::kLogoMode)->setFocus();
        for (int arrow : {id::kFadeUp, id::kFadeDown}) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), findControl<QToolButton>(&d, arrow)) << arrow;
        }
        QTest::keyClick(d.focusWidget(), Qt::Key_Space);
        EXPECT_EQ(text(d, id::kFade), " 45%");
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(d.focusWidget(), Qt::Key_Space);
        QTest::keyClick(d.focusWidget(), Qt::Key_Space);
        EXPECT_EQ(text(d, id::kFade), " 55%");
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(team.logoFade, 55);
}

// Enter on a focused fade arrow presses that arrow, as Space does, and leaves the dialog open:
// it does not press the default OK.
TEST_F(TeamEditTest, EnterOnAFocusedFadeArrowStepsTheFade) {
    const struct {
        int arrow;
        Qt::Key key;
        const char* shown;
    } cases[] = {{id::kFadeUp, Qt::Key_Return, " 55%"}, {id::kFadeDown, Qt::Key_Enter, " 45%"}};
    for (const auto& c : cases) {
        Team team;
        team.logoFade = 50;
        run(team, [&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            auto* arrow = findControl<QToolButton>(&d, c.arrow);
            arrow->setFocus();
            QTest::keyClick(arrow, c.key);
            EXPECT_EQ(text(d, id::kFade), c.shown) << c.arrow;
            EXPECT_TRUE(d.isVisible()) << c.arrow;
            EXPECT_EQ(d.result(), 0) << c.arrow;
            click(d, dialog_id::kCancel);
        });
    }
}

TEST_F(TeamEditTest, FullFadeTurnsTheLogoWhiteStartingFromTheFile) {
    writeBitmap(QStringLiteral("logo.bmp"), 8, 6, qRgb(0, 0, 0));
    Team team;
    team.logoFile = "logo.bmp";
    team.logoFade = 90;
    run(team, [&](QDialog& d) {
        TLogoStatic* logo = static_cast<TeamEdit&>(d).logo();
        EXPECT_NE(logo->dib().pixel(0, 0), qRgb(255, 255, 255));
        click(d, id::kFadeUp);
        click(d, id::kFadeUp);
        EXPECT_EQ(logo->dib().pixel(0, 0), qRgb(255, 255, 255));
        click(d, id::kFadeDown);  // from the file again, not from the whitened picture
        EXPECT_NE(logo->dib().pixel(0, 0), qRgb(255, 255, 255));
        // What the control paints is the faded picture stretched over it.
        QImage shown(logo->size(), QImage::Format_RGB32);
        logo->QWidget::render(&shown);
        QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        EXPECT_EQ(centre.rgb(), logo->dib().pixel(0, 0));
        click(d, dialog_id::kCancel);
    });
}

TEST_F(TeamEditTest, LayoutIsStoredWhateverEndsTheDialogNamesOnlyOnOk) {
    Team team = fullTeam("Comets");
    run(team, [&](QDialog& d) {
        choose(d, id::kLogoMode, logo_mode::kCenter);
        type(d, id::kTeamName, QStringLiteral("Renamed"));
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(team.logoMode, logo_mode::kCenter);
    EXPECT_EQ(team.teamName, "Comets");

    team.logoMode = 7;  // no such layout: nothing selected, and closing stores -1
    run(team, [&](QDialog& d) {
        EXPECT_EQ(chosen(d, id::kLogoMode), -1);
        d.done(dialog_result::kCancel);  // as the close box ends it
    });
    EXPECT_EQ(team.logoMode, -1);
}

// No window is active right after the chooser closes (the scripted one activates none), yet
// the message goes over the team editor rather than loose in the middle of the screen.
TEST_F(TeamEditTest, NewLogoTakesThePathAtOnceEvenWhenItDoesNotLoad) {
    Team team;
    scripted.fileAnswers.push_back(startupFile(QStringLiteral("missing.bmp")));
    QPointer<QWidget> owner;
    run(team, [&](QDialog& d) {
        click(d, id::kNewLogo);
        ASSERT_FALSE(scripted.messages.empty());
        owner = scripted.messages.back().owner;
        EXPECT_TRUE(owner && owner->window() == &d);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(QString::fromStdString(team.logoFile), startupFile(QStringLiteral("missing.bmp")));
    EXPECT_EQ(scripted.messageTexts().constLast(),
              "Cannot open bitmap file, " + startupFile(QStringLiteral("missing.bmp")));
}

// A picture the team file could not name again is refused at once, with the reason; the team
// keeps its logo instead of losing it at the next opening.
TEST_F(TeamEditTest, NewLogoRefusesAPathATeamFileCannotKeep) {
    const QString folders[] = {
        QStringLiteral("League Logos Season 2026-2027/Northern Division Teams/Corvane Comets"),
        QStringLiteral("\u041b\u043e\u0433\u043e"),  // Cyrillic, no Windows-1252 letters
    };
    writeBitmap(QStringLiteral("logo.bmp"), 8, 6, kLogoColour);
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir(startupFile(QString())).mkpath(folder));
        const QString chosen = writeBitmap(folder + QStringLiteral("/comets.bmp"), 12, 9, 0);
        Team team;
        team.logoFile = "logo.bmp";
        scripted.messages.clear();
        scripted.fileAnswers.push_back(chosen);
        run(team, [&](QDialog& d) {
            click(d, id::kNewLogo);
            EXPECT_EQ(static_cast<TeamEdit&>(d).logo()->dib().width(), 8);
            click(d, dialog_id::kOk);
        });
        EXPECT_EQ(team.logoFile, "logo.bmp") << folder.toStdString();
        ASSERT_EQ(scripted.messages.size(), 1U);
        EXPECT_TRUE(scripted.messages[0].text.startsWith(
            "A team file cannot keep the path of this picture:\n" + chosen + "\n"));
    }
}

TEST_F(TeamEditTest, RosterEditorWorksOnACopyKeptOnlyOnItsOk) {
    Team team = fullTeam("Comets");
    const Roster before = team.roster;
    // Roster editor cancelled: the roster is untouched.
    run(team, [&](QDialog& d) {
        onDialog(scripted, [](QDialog& r) {
            click(r, roster_edit_id::kDelete);
            click(r, dialog_id::kCancel);
        });
        click(d, id::kEditRoster);
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(team.roster, before);
    // Roster editor OK, then team editor Cancel: the new roster stays in the record.
    run(team, [&](QDialog& d) {
        onDialog(scripted, [](QDialog& r) {
            click(r, roster_edit_id::kDelete);
            click(r, dialog_id::kOk);
        });
        click(d, id::kEditRoster);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(team.roster.playerCount(), before.playerCount() - 1);
    EXPECT_EQ(team.roster.players.front().name, "Baker");
    EXPECT_EQ(scripted.dialogsRun,
              (QStringList{"TeamEdit", "RosterEdit", "TeamEdit", "RosterEdit"}));
}

}  // namespace
