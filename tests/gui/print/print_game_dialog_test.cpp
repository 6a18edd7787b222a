#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "core/records/game.h"
#include "desktop/platform/control_id.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/print/print_ids.h"
#include "gui/print/t_print_game_dialog.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"

namespace {

using namespace dialog_driver;
namespace id = print_game_id;
using box_score::TeamChoice;

// The start-up folder holds two games, a damaged one, a text file and a sub-folder with a
// third game.
class PrintGameDialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        saveGame(startupFile(QStringLiteral("final.gam")), "Harbor Hawks", "Valley Vipers");
        saveGame(startupFile(QStringLiteral("opener.gam")), "Ridge & Co", "Owls");
        writeFile(startupFile(QStringLiteral("broken.gam")), "too short");
        writeFile(startupFile(QStringLiteral("notes.txt")), "not a game");
        QDir(startup.path()).mkdir(QStringLiteral("season"));
        saveGame(startupFile(QStringLiteral("season/later.gam")), "Eagles", "Hawks");
    }

    static void saveGame(const QString& path, const char* home, const char* visitor) {
        Game game(false);
        game.homeTeam.teamName = home;
        game.visitorTeam.teamName = visitor;
        game.header.homeTeamName = home;
        game.header.visitorTeamName = visitor;
        ASSERT_TRUE(game.save(path.toStdString()));
    }
    static void writeFile(const QString& path, const char* text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Runs the dialog with the handler and returns its result.
    int run(const std::function<int(QDialog&)>& handler) {
        scripted.dialogHandlers.push_back(handler);
        TPrintGameDialog dialog(nullptr, printer, choice, path);
        return dialog.execute();
    }

    static int rowOf(QDialog& d, const QString& entry) {
        return static_cast<int>(entries(d, id::kFiles).indexOf(entry));
    }

    QPrinter printer;
    TeamChoice choice = TeamChoice::Both;
    QString path = QString::fromLatin1(TPrintGameDialog::kPattern);
};

TEST_F(PrintGameDialogTest, OpensOnTheFoldersGamesWithBothChecked) {
    run([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Game"));
        EXPECT_EQ(chosenText(d, id::kFileName), QStringLiteral("*.gam"));
        // The games (damaged or not), the way up, the sub-folder; no other files, no drives.
        EXPECT_EQ(entries(d, id::kFiles),
                  (QStringList{"broken.gam", "final.gam", "opener.gam", "[..]", "[season]"}));
        EXPECT_TRUE(text(d, id::kFolder).endsWith(QDir(startup.path()).dirName()));
        EXPECT_TRUE(isChecked(d, id::kBoth));
        EXPECT_FALSE(isChecked(d, id::kHome));
        EXPECT_FALSE(isChecked(d, id::kVisitor));
        return dialog_result::kCancel;
    });
}

TEST_F(PrintGameDialogTest, SelectingAGameShowsItsTeamsOnTheChoices) {
    run([&](QDialog& d) {
        auto* visitor = findControl<QAbstractButton>(&d, id::kVisitor);
        auto* home = findControl<QAbstractButton>(&d, id::kHome);
        EXPECT_EQ(visitor->text(), QStringLiteral("&Visiting Team"));
        EXPECT_EQ(home->text(), QStringLiteral("&Home Team"));
        selectRow(d, id::kFiles, rowOf(d, QStringLiteral("final.gam")));
        EXPECT_EQ(visitor->text(), QStringLiteral("Valley Vipers"));
        EXPECT_EQ(home->text(), QStringLiteral("Harbor Hawks"));
        EXPECT_EQ(chosenText(d, id::kFileName), QStringLiteral("final.gam"));
        // A damaged file and a folder change neither the choices nor the file name.
        for (const char* other : {"broken.gam", "[season]"}) {
            selectRow(d, id::kFiles, rowOf(d, QString::fromLatin1(other)));
            EXPECT_EQ(home->text(), QStringLiteral("Harbor Hawks")) << other;
            EXPECT_EQ(chosenText(d, id::kFileName), QStringLiteral("final.gam")) << other;
        }
        // An "&" in a team name is shown, not taken as a mnemonic.
        selectRow(d, id::kFiles, rowOf(d, QStringLiteral("opener.gam")));
        EXPECT_EQ(home->text(), QStringLiteral("Ridge && Co"));
        return dialog_result::kCancel;
    });
    EXPECT_EQ(path, QStringLiteral("*.gam"));  // Cancel writes nothing back
}

// The caption as drawn ("&&" shows one "&") and the room the style draws it in.
QString shownText(const QAbstractButton& radio) {
    return QString(radio.text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}
int captionRoom(const QAbstractButton& radio) {
    QStyleOptionButton option;
    option.initFrom(&radio);
    return radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).width();
}

// The team choices are narrow: a long team name is fitted to its choice, whole in its tool
// tip, rather than cut off at the frame; a short one after it is shown as it is.
TEST_F(PrintGameDialogTest, LongTeamNamesFitTheirChoices) {
    const QString home = QString(24, QLatin1Char('W'));
    const QString visitor = QStringLiteral("M & Mmmmmmmmmmmmmmmmmmmm");
    saveGame(startupFile(QStringLiteral("long.gam")), home.toLatin1().constData(),
             visitor.toLatin1().constData());
    run([&](QDialog& d) {
        selectRow(d, id::kFiles, rowOf(d, QStringLiteral("long.gam")));
        for (const auto& [team, name] : {std::pair{id::kHome, home}, {id::kVisitor, visitor}}) {
            auto* radio = findControl<QAbstractButton>(&d, team);
            EXPECT_LE(QFontMetrics(radio->font()).horizontalAdvance(shownText(*radio)),
                      captionRoom(*radio))
                << radio->text().toStdString();
            EXPECT_EQ(radio->toolTip().toStdString(), name.toStdString());
        }
        // An "&" in a name that had to be cut is still a letter.
        const QString shown = findControl<QAbstractButton>(&d, id::kVisitor)->text();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("M && Mm"))) << shown.toStdString();
        selectRow(d, id::kFiles, rowOf(d, QStringLiteral("final.gam")));
        auto* radio = findControl<QAbstractButton>(&d, id::kHome);
        EXPECT_EQ(radio->text(), QStringLiteral("Harbor Hawks"));
        EXPECT_EQ(radio->font(), d.font());
        EXPECT_TRUE(radio->toolTip().isEmpty());
        return dialog_result::kCancel;
    });
}

// The list makes an entry current when it gets the focus, without selecting it: tabbing
// through it must not put that game in place of the name typed.
TEST_F(PrintGameDialogTest, AnEntryThatIsOnlyCurrentLeavesTheNameAndTheChoices) {
    run([&](QDialog& d) {
        auto* files = findControl<QListWidget>(&d, id::kFiles);
        files->selectionModel()->setCurrentIndex(
            files->model()->index(rowOf(d, QStringLiteral("final.gam")), 0),
            QItemSelectionModel::NoUpdate);
        EXPECT_EQ(chosenText(d, id::kFileName), QStringLiteral("*.gam"));
        EXPECT_EQ(findControl<QAbstractButton>(&d, id::kHome)->text(),
                  QStringLiteral("&Home Team"));
        return dialog_result::kCancel;
    });
}

TEST_F(PrintGameDialogTest, PrintTakesTheGameAndTheTeamChoice) {
    struct Case {
        int radio;
        TeamChoice choice;
    };
    const Case cases[] = {{id::kVisitor, TeamChoice::Visitor},
                          {id::kHome, TeamChoice::Home},
                          {id::kBoth, TeamChoice::Both}};
    for (const Case& c : cases) {
        choice = TeamChoice::Both;
        const int result = run([&](QDialog& d) {
            selectRow(d, id::kFiles, rowOf(d, QStringLiteral("final.gam")));
            click(d, c.radio);
            click(d, id::kPrint);
            return -1;
        });
        EXPECT_EQ(result, dialog_result::kOk);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(QFileInfo(path).canonicalFilePath(),
                  QFileInfo(startupFile(QStringLiteral("final.gam"))).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
    }
}

TEST_F(PrintGameDialogTest, DoubleClickingAFolderEntersItAndAGamePrintsIt) {
    const int result = run([&](QDialog& d) {
        doubleClickRow(d, id::kFiles, rowOf(d, QStringLiteral("[season]")));
        EXPECT_EQ(entries(d, id::kFiles), (QStringList{"later.gam", "[..]"}));
        EXPECT_EQ(QDir::current().dirName(), QStringLiteral("season"));
        EXPECT_TRUE(text(d, id::kFolder).endsWith(QStringLiteral("season")));
        doubleClickRow(d, id::kFiles, rowOf(d, QStringLiteral("[..]")));
        EXPECT_EQ(entries(d, id::kFiles).size(), 5);
        doubleClickRow(d, id::kFiles, rowOf(d, QStringLiteral("[season]")));
        doubleClickRow(d, id::kFiles, rowOf(d, QStringLiteral("later.gam")));
        return -1;
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/season/later.gam")));
    EXPECT_EQ(choice, TeamChoice::Both);
}

TEST_F(PrintGameDialogTest, EnterOnTheListWorksAsADoubleClick) {
    const int result = run([&](QDialog& d) {
        auto* files = findControl<QListWidget>(&d, id::kFiles);
        files->setCurrentRow(rowOf(d, QStringLiteral("opener.gam")));
        QTest::keyClick(files, Qt::Key_Return);
        return -1;
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/opener.gam")));
}

TEST_F(PrintGameDialogTest, ATypedNameIsTakenFromTheFolderAndAGameThatCannotBeReadSaysSo) {
    const int result = run([&](QDialog& d) {
        for (const char* unreadable : {"missing.gam", "broken.gam"}) {
            type(d, id::kFileName, QString::fromLatin1(unreadable));
            click(d, id::kPrint);
            EXPECT_EQ(d.result(), 0) << unreadable;  // still open
        }
        // A pattern prints nothing and says nothing; a folder's name enters it.
        type(d, id::kFileName, QStringLiteral("*.gam"));
        click(d, id::kPrint);
        type(d, id::kFileName, QStringLiteral("season"));
        click(d, id::kPrint);
        EXPECT_EQ(entries(d, id::kFiles), (QStringList{"later.gam", "[..]"}));
        type(d, id::kFileName, QStringLiteral("later.gam"));
        click(d, id::kPrint);
        return -1;
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/season/later.gam")));
    ASSERT_EQ(scripted.messages.size(), 2u);
    for (const ScriptedPlatform::Message& m : scripted.messages) {
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Can't load game !\n")))
            << m.text.toStdString();
        EXPECT_EQ(m.caption, QStringLiteral("File corrupt ?"));
    }
}

TEST_F(PrintGameDialogTest, SetupPrinterOpensThePrinterSetUpAndCancelEndsWithTwo) {
    const int result = run([&](QDialog& d) {
        click(d, id::kSetupPrinter);
        click(d, dialog_id::kCancel);
        return -1;
    });
    EXPECT_EQ(scripted.printerSetupsRun, 1);
    EXPECT_EQ(result, dialog_result::kCancel);
}

}  // namespace
