#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>

#include "gui/teams/roster_edit.h"
#include "gui/teams/teams_ids.h"
#include "shell/app_ids.h"
#include "shell/t_my_window.h"
#include "support/dialog_driver.h"
#include "support/fifo_unblocker.h"
#include "support/teams_test_support.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"

namespace {

using namespace dialog_driver;

class TeamCommandsTest : public WindowTest {
protected:
    // The team editor: names typed, then the roster editor with one player per given slot.
    void scriptTeamEditor(const QString& name, int players, int result = dialog_result::kOk) {
        onDialog(scripted, [=, this](QDialog& d) {
            type(d, team_edit_id::kTeamName, name);
            type(d, team_edit_id::kCoach, QStringLiteral("Coach"));
            onDialog(scripted, [players](QDialog& r) {
                for (int i = 0; i < players; ++i) {
                    type(r, roster_edit_id::kName, QStringLiteral("Player %1").arg(i + 1));
                    choose(r, roster_edit_id::kNumber, i + 1);
                    click(r, roster_edit_id::kNotStarter + (i < 5 ? i + 1 : 0));
                    click(r, roster_edit_id::kAddPlayer);
                }
                click(r, dialog_id::kOk);
            });
            click(d, team_edit_id::kEditRoster);
            click(d, result == dialog_result::kOk ? dialog_id::kOk : dialog_id::kCancel);
        });
    }
};

TEST_F(TeamCommandsTest, TeamNewSavesTheEditedTeamToTheChosenFile) {
    const QString path = startupFile(QStringLiteral("comets.tem"));
    scriptTeamEditor(QStringLiteral("Comets"), 7);
    scripted.fileAnswers.push_back(path);
    window->command(menu_id::kTeamNew);
    Team team = loadedFile<Team>(path);
    EXPECT_EQ(team.teamName, "Comets");
    EXPECT_EQ(team.logoFile, "default.bmp");
    ASSERT_EQ(team.roster.playerCount(), 7);
    EXPECT_EQ(team.roster.players[2].floorSlot, 3);
    EXPECT_EQ(team.roster.players[2].position, position::kCenter);
    EXPECT_EQ(team.roster.players[6].floorSlot, 0);
    EXPECT_EQ(team.roster.players[0].number, 0);
}

TEST_F(TeamCommandsTest, CancelledTeamNewWritesNothing) {
    scriptTeamEditor(QStringLiteral("Comets"), 1, dialog_result::kCancel);
    window->command(menu_id::kTeamNew);
    EXPECT_TRUE(scripted.fileRequests.isEmpty());  // no chooser after Cancel
    scriptTeamEditor(QStringLiteral("Comets"), 1);
    window->command(menu_id::kTeamNew);  // chooser cancelled
    EXPECT_EQ(scripted.fileRequests.size(), 1);
    EXPECT_TRUE(QDir(startup.path()).entryList({"*.tem"}).isEmpty());
}

TEST_F(TeamCommandsTest, FailedTeamSaveIsReported) {
    scriptTeamEditor(QStringLiteral("Comets"), 2);
    scripted.fileAnswers.push_back(startupFile(QStringLiteral("no/such/folder/comets.tem")));
    window->command(menu_id::kTeamNew);
    ASSERT_FALSE(scripted.messages.empty());
    const ScriptedPlatform::Message& m = scripted.messages.back();
    EXPECT_TRUE(m.text.startsWith("Can't save team !")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("comets.tem"));
    EXPECT_EQ(m.caption, "Disk Full ?");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
}

TEST_F(TeamCommandsTest, TeamEditWritesBackOnlyOnOk) {
    const QString path = startupFile(QStringLiteral("comets.tem"));
    Team original = fullTeam("Comets");
    ASSERT_TRUE(original.save(path.toStdString()));

    onDialog(scripted, [](QDialog& d) {
        EXPECT_EQ(text(d, team_edit_id::kTeamName), "Comets");
        type(d, team_edit_id::kCoach, QStringLiteral("Cancelled Coach"));
        click(d, dialog_id::kCancel);
    });
    scripted.fileAnswers.push_back(path);
    window->command(menu_id::kTeamEdit);
    EXPECT_EQ(loadedFile<Team>(path).coach, original.coach);

    onDialog(scripted, [](QDialog& d) {
        type(d, team_edit_id::kCoach, QStringLiteral("Hal Brezinski"));
        click(d, dialog_id::kOk);
    });
    scripted.fileAnswers.push_back(path);
    window->command(menu_id::kTeamEdit);
    Team edited = loadedFile<Team>(path);
    EXPECT_EQ(edited.coach, "Hal Brezinski");
    EXPECT_EQ(edited.roster, original.roster);
}

TEST_F(TeamCommandsTest, TeamEditOfAMissingFileRunsOnAnEmptyTeam) {
    const QString path = startupFile(QStringLiteral("new.tem"));
    onDialog(scripted, [](QDialog& d) {
        EXPECT_EQ(text(d, team_edit_id::kTeamName), "");
        type(d, team_edit_id::kTeamName, QStringLiteral("Fresh"));
        click(d, dialog_id::kOk);
    });
    scripted.fileAnswers.push_back(path);
    window->command(menu_id::kTeamEdit);
    EXPECT_EQ(loadedFile<Team>(path).teamName, "Fresh");
}

// A team path naming a FIFO is no team file: the editor says why, at once, and goes on with
// an empty team as for a missing file.
TEST_F(TeamCommandsTest, TeamEditOfAFifoSaysWhyWithoutWaiting) {
    const QString path = startupFile(QStringLiteral("pipe.tem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    FifoUnblocker unblocker(QFile::encodeName(path).toStdString());
    onDialog(scripted, [](QDialog& d) {
        EXPECT_EQ(text(d, team_edit_id::kTeamName), "");
        click(d, dialog_id::kCancel);
    });
    scripted.fileAnswers.push_back(path);
    window->command(menu_id::kTeamEdit);
    EXPECT_FALSE(unblocker.neededToUnblock());
    const auto said = std::find_if(scripted.messages.begin(), scripted.messages.end(),
                                   [](const auto& m) { return m.caption == "Can't load team !"; });
    ASSERT_NE(said, scripted.messages.end());
    EXPECT_EQ(said->text, path + " is not a regular file");
}

// File > Team > Import: the text file, then the team file to save it as.
class TeamImportTest : public TeamCommandsTest {
protected:
    QString textFile(const char* name, const char* text) {
        const QString path = startupFile(QString::fromLatin1(name));
        writeText(path.toStdString(), text);
        return path;
    }
    void importFrom(const QString& text, const QString& saveAs) {
        scripted.messages.clear();
        scripted.fileRequests.clear();
        scripted.fileAnswers.clear();  // an answer the last import did not ask for
        scripted.fileAnswers.push_back(text);
        scripted.fileAnswers.push_back(saveAs);
        window->command(menu_id::kTeamImport);
    }
};

TEST_F(TeamImportTest, ATeamFromTextIsSavedWhereChosenWithTemAdded) {
    const QString text = textFile("lions.txt", "Lions\nPat Coach\nSam\nAmes,1,1,12\nZeno,3,0,-1\n");
    importFrom(text, startupFile(QStringLiteral("lions")));
    EXPECT_EQ(scripted.fileRequests, (QStringList{"Import Team", "Save Team As"}));
    // The scorer is told it worked, with the count and both files' names.
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text, "Imported 2 players from lions.txt into lions.tem.");
    EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::Ok);
    Team team = loadedFile<Team>(startupFile(QStringLiteral("lions.tem")));
    EXPECT_EQ(team.teamName, "Lions");
    EXPECT_EQ(team.coach, "Pat Coach");
    EXPECT_EQ(team.logoFile, "default.bmp");
    ASSERT_EQ(team.roster.playerCount(), 2);
    EXPECT_EQ(team.roster.players[1].number, -1);
    EXPECT_TRUE(scripted.dialogsRun.isEmpty());  // no editor opens
}

TEST_F(TeamImportTest, AWrongLineIsReportedAndNothingIsWritten) {
    const QString text = textFile("bad.txt", "Lions\nPat\nSam\nAmes,1,1,12\nCole,4,0,3\n");
    importFrom(text, startupFile(QStringLiteral("bad.tem")));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text,
              "Can't import team !\n" + text + ": line 5: position 4 is outside 0..3");
    EXPECT_EQ(scripted.messages[0].caption, "Team Not Imported");
    EXPECT_EQ(scripted.fileRequests, QStringList{"Import Team"});  // no save chooser
    EXPECT_TRUE(QDir(startup.path()).entryList({"*.tem"}).isEmpty());

    importFrom(startupFile(QStringLiteral("missing.txt")), startupFile(QStringLiteral("m.tem")));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.contains("missing.txt"));
    EXPECT_TRUE(QDir(startup.path()).entryList({"*.tem"}).isEmpty());
}

TEST_F(TeamImportTest, CancellingEitherChooserWritesNothing) {
    const QString text = textFile("lions.txt", "Lions\nPat\nSam\n");
    importFrom(QString(), QString());
    EXPECT_EQ(scripted.fileRequests.size(), 1);
    importFrom(text, QString());
    EXPECT_EQ(scripted.fileRequests.size(), 2);  // both asked, the second cancelled
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_TRUE(QDir(startup.path()).entryList({"*.tem"}).isEmpty());
}

TEST_F(TeamImportTest, ATeamFileThatCannotBeWrittenIsReported) {
    const QString text = textFile("lions.txt", "Lions\nPat\nSam\n");
    importFrom(text, startupFile(QStringLiteral("no/such/folder/lions.tem")));
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.startsWith("Can't save team !"));
}

}  // namespace
