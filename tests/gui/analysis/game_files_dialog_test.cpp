#include "gui/analysis/game_files_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/control_id.h"
#include "gui/analysis/analysis_fixture.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/scat_files.h"
#include "gui/analysis/stat_files.h"
#include "support/dialog_driver.h"

namespace {

namespace id = game_files_id;
using namespace dialog_driver;

// The folder holds two games between the same teams, one of a team against itself, a note
// and two sub-folders with a game in each.
class GameFilesTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        first = save("Eagles", "Hawks", QStringLiteral("a1.gam"));
        second = save("Eagles", "Hawks", QStringLiteral("a2.gam"));
        itself = save("Owls", "Owls", QStringLiteral("owls.gam"));
        save("Bears", "Lions", QStringLiteral("season/b.gam"));
        save("Bears", "Lions", QStringLiteral("spring/c.gam"));
        writeText(startupFile(QStringLiteral("notes.txt")).toStdString(), "not a game");
    }

    // Runs the statistics' game selection with steps and returns its result.
    int runStatFiles(std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        StatFiles dialog(nullptr, stat);
        return dialog.execute();
    }

    // Picks the Files list's row of the label and clicks Select Game.
    static void selectGame(QDialog& d, const QString& label) {
        selectRow(d, id::kFiles, static_cast<int>(entries(d, id::kFiles).indexOf(label)));
        click(d, id::kSelectGame);
    }

    static QStringList teams(QDialog& d) {
        auto* combo = findControl<QComboBox>(&d, id::kTeams);
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) {
            out << combo->itemText(i);
        }
        return out;
    }

    static void activate(QDialog& d, const QString& label) {
        auto* files = findControl<QListWidget>(&d, id::kFiles);
        files->setCurrentRow(static_cast<int>(entries(d, id::kFiles).indexOf(label)));
        files->setFocus();
        QTest::keyClick(files, Qt::Key_Return);
    }

    Stat stat;
    std::string first;
    std::string second;
    std::string itself;
};

QStringList paths(std::initializer_list<std::string> list) {
    QStringList out;
    for (const std::string& p : list) {
        out << QString::fromStdString(p);
    }
    return out;
}

}  // namespace

TEST_F(GameFilesTest, OpensOnTheCurrentFolderWithNothingSelected) {
    runStatFiles([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select Applicable Games To Analyze");
        EXPECT_EQ(entries(d, id::kFiles),
                  (QStringList{"a1.gam", "a2.gam", "owls.gam", "[..]", "[season]", "[spring]"}));
        EXPECT_TRUE(entries(d, id::kGames).isEmpty());
        EXPECT_TRUE(teams(d).isEmpty());
        EXPECT_EQ(selectedRow(d, id::kFiles), -1);
        EXPECT_EQ(text(d, id::kPreview), "");
        click(d, dialog_id::kCancel);
    });
}

// The list takes the first entry as its current one when it gets the focus, without
// selecting it: Select Game must not add that game, nor the panel show it.
TEST_F(GameFilesTest, AnEntryThatIsOnlyCurrentIsNotSelected) {
    runStatFiles([&](QDialog& d) {
        auto* files = findControl<QListWidget>(&d, id::kFiles);
        files->selectionModel()->setCurrentIndex(files->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
        click(d, id::kSelectGame);
        EXPECT_TRUE(entries(d, id::kGames).isEmpty());
        EXPECT_EQ(text(d, id::kPreview), "");
        selectGame(d, "a2.gam");
        EXPECT_EQ(entries(d, id::kGames), paths({second}));
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, TheSameGameTwiceIsAddedOnce) {
    runStatFiles([&](QDialog& d) {
        selectGame(d, "a1.gam");
        selectGame(d, "a1.gam");
        EXPECT_EQ(entries(d, id::kGames), paths({first}));
        EXPECT_EQ(teams(d), (QStringList{"Eagles", "Hawks"}));
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, SameTeamsTwiceThenRemovingOneAndTheOther) {
    runStatFiles([&](QDialog& d) {
        selectGame(d, "a1.gam");
        selectGame(d, "a2.gam");
        EXPECT_EQ(entries(d, id::kGames), paths({first, second}));
        EXPECT_EQ(teams(d), (QStringList{"Eagles", "Hawks"}));
        click(d, id::kRemoveGame);  // nothing selected: nothing happens
        EXPECT_EQ(entries(d, id::kGames).size(), 2);
        selectRow(d, id::kGames, 0);
        click(d, id::kRemoveGame);
        EXPECT_EQ(entries(d, id::kGames), paths({second}));
        EXPECT_EQ(teams(d), (QStringList{"Eagles", "Hawks"}));
        selectRow(d, id::kGames, 0);
        click(d, id::kRemoveGame);
        EXPECT_TRUE(entries(d, id::kGames).isEmpty());
        EXPECT_TRUE(teams(d).isEmpty());
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, ATeamAgainstItselfGivesOneName) {
    runStatFiles([&](QDialog& d) {
        selectGame(d, "owls.gam");
        EXPECT_EQ(teams(d), QStringList{"Owls"});
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, SelectAllAddsTheGamesOfThisFolderOnly) {
    runStatFiles([&](QDialog& d) {
        click(d, id::kSelectAll);
        EXPECT_EQ(entries(d, id::kGames), paths({first, second, itself}));
        EXPECT_EQ(teams(d), (QStringList{"Eagles", "Hawks", "Owls"}));
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, OkAsksForAGameThenForATeamAndKeepsTheSelection) {
    const int result = runStatFiles([&](QDialog& d) {
        click(d, dialog_id::kOk);
        ASSERT_EQ(scripted.messages.size(), 1u);
        EXPECT_EQ(scripted.messages[0].text, "Must Select at least one Game to Analyze");
        EXPECT_EQ(scripted.messages[0].caption, "No Game Selected");
        EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Exclamation);
        selectGame(d, "a2.gam");
        selectGame(d, "a1.gam");
        click(d, dialog_id::kOk);
        ASSERT_EQ(scripted.messages.size(), 2u);
        EXPECT_EQ(scripted.messages[1].text, "Must Choose a Team to Analyze");
        EXPECT_EQ(scripted.messages[1].caption, "No Team Selected");
        EXPECT_EQ(scripted.messages[1].icon, MessageIcon::Exclamation);
        EXPECT_EQ(entries(d, id::kGames), paths({second, first}));
        choose(d, id::kTeams, 1);
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_EQ(stat.files(), (std::vector<std::string>{second, first}));
    EXPECT_EQ(stat.teamName, "Hawks");
}

TEST_F(GameFilesTest, CancelHandsNothingOn) {
    const int result = runStatFiles([&](QDialog& d) {
        click(d, id::kSelectAll);
        choose(d, id::kTeams, 0);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(result, dialog_result::kCancel);
    EXPECT_EQ(stat.fileCount(), 0);
    EXPECT_EQ(stat.teamName, "");
}

// Enter presses the button that has the focus, and the default OK only from elsewhere.
TEST_F(GameFilesTest, EnterPressesTheFocusedButtonElseTheDefault) {
    const struct {
        int focusedButton;  // 0: the focus stays in the Team To Analyze list
        int result;
    } cases[] = {{dialog_id::kCancel, dialog_result::kCancel}, {0, dialog_result::kOk}};
    for (const auto& c : cases) {
        Stat chosen;
        onDialog(scripted, [&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            auto* selectAll = findControl<QPushButton>(&d, id::kSelectAll);
            selectAll->setFocus();
            QTest::keyClick(selectAll, Qt::Key_Return);
            EXPECT_EQ(entries(d, id::kGames).size(), 3);
            EXPECT_TRUE(d.isVisible());
            choose(d, id::kTeams, 0);
            QWidget* focus = c.focusedButton != 0 ? findControl<QWidget>(&d, c.focusedButton)
                                                  : findControl<QWidget>(&d, id::kTeams);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
        });
        StatFiles dialog(nullptr, chosen);
        EXPECT_EQ(dialog.execute(), c.result) << c.focusedButton;
        EXPECT_TRUE(scripted.messages.empty()) << scripted.messages.front().text.toStdString();
        EXPECT_EQ(chosen.fileCount(), c.result == dialog_result::kOk ? 3 : 0);
    }
}

TEST_F(GameFilesTest, TheChosenTeamStaysChosenWhileAGameHasIt) {
    runStatFiles([&](QDialog& d) {
        selectGame(d, "a1.gam");
        choose(d, id::kTeams, 1);
        selectGame(d, "owls.gam");
        EXPECT_EQ(chosenText(d, id::kTeams), "Hawks");
        selectRow(d, id::kGames, 0);
        click(d, id::kRemoveGame);
        EXPECT_EQ(chosen(d, id::kTeams), -1);
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, FoldersAreEnteredAndLeftAndTheFolderStaysCurrent) {
    const QString season = QFileInfo(startupFile(QStringLiteral("season"))).canonicalFilePath();
    ScatterInfo scatter;
    onDialog(scripted, [&](QDialog& d) {
        activate(d, "[season]");
        EXPECT_EQ(entries(d, id::kFiles), (QStringList{"b.gam", "[..]"}));
        EXPECT_EQ(QDir::currentPath(), season);
        EXPECT_EQ(findControl<QLabel>(&d, id::kFolder)->toolTip(), season);
        activate(d, "b.gam");  // a game is added
        activate(d, "[..]");
        EXPECT_EQ(entries(d, id::kFiles).front(), "a1.gam");
        selectGame(d, "a1.gam");
        choose(d, id::kTeams, 0);
        click(d, dialog_id::kOk);
    });
    ScatFiles dialog(nullptr, scatter);
    ASSERT_EQ(dialog.execute(), dialog_result::kOk);
    EXPECT_EQ(scatter.files(), (std::vector<std::string>{season.toStdString() + "/b.gam", first}));
    EXPECT_EQ(scatter.teamName, "Bears");
    // Entered last, the start-up folder stays current after the dialog.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(startup.path()).canonicalFilePath());
}

TEST_F(GameFilesTest, AGameUnderTheCursorShowsItsTeamsVisitorsFirst) {
    runStatFiles([&](QDialog& d) {
        selectRow(d, id::kFiles, 0);
        EXPECT_EQ(text(d, id::kPreview), "Hawks\nvs\nEagles");
        selectRow(d, id::kFiles, 4);  // a folder
        EXPECT_EQ(text(d, id::kPreview), "");
        click(d, dialog_id::kCancel);
    });
}

// The preview panel is narrow: what it shows must fit it, whole in its tool tip.
TEST_F(GameFilesTest, LongTeamNamesAndFolderTroubleFitThePreview) {
    const QString home = QString(24, QLatin1Char('W'));
    const QString visitor = QString(24, QLatin1Char('M'));
    save(home.toLatin1().constData(), visitor.toLatin1().constData(), QStringLiteral("long.gam"));
    auto expectFitted = [](QDialog& d, const QString& whole) {
        auto* panel = findControl<QLabel>(&d, id::kPreview);
        const QFontMetrics metrics(panel->font());
        for (const QString& line : panel->text().split(QLatin1Char('\n'))) {
            EXPECT_LE(metrics.horizontalAdvance(line), panel->contentsRect().width())
                << line.toStdString();
        }
        EXPECT_EQ(panel->toolTip().isEmpty() ? panel->text() : panel->toolTip(), whole);
    };
    runStatFiles([&](QDialog& d) {
        selectRow(d, id::kFiles, static_cast<int>(entries(d, id::kFiles).indexOf("long.gam")));
        expectFitted(d, visitor + "\nvs\n" + home);
        // A folder that went away after it was listed.
        const QString spring =
            QFileInfo(startup.path()).canonicalFilePath() + QStringLiteral("/spring");
        ASSERT_TRUE(QDir(spring).removeRecursively());
        activate(d, "[spring]");
        // Whether the path's line fits depends on the letters of the temporary folder's name:
        // the whole message is the tool tip when it was cut, else the panel's own text.
        const auto* panel = findControl<QLabel>(&d, id::kPreview);
        const QString shown = panel->toolTip().isEmpty() ? panel->text() : panel->toolTip();
        EXPECT_TRUE(shown.contains(spring)) << shown.toStdString();
        expectFitted(d, shown);
        selectRow(d, id::kFiles, 0);  // a short preview again: nothing left over
        EXPECT_EQ(text(d, id::kPreview), "Hawks\nvs\nEagles");
        EXPECT_TRUE(findControl<QLabel>(&d, id::kPreview)->toolTip().isEmpty());
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameFilesTest, DeleteRemovesTheSelectedGame) {
    runStatFiles([&](QDialog& d) {
        click(d, id::kSelectAll);
        auto* games = findControl<QListWidget>(&d, id::kGames);
        games->setCurrentRow(1);
        QTest::keyClick(games, Qt::Key_Delete);
        EXPECT_EQ(entries(d, id::kGames), paths({first, itself}));
        click(d, dialog_id::kCancel);
    });
}
