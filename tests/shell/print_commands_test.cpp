// File > Print > Game from the menu: the print game dialog, the game read anew, the box
// score on the shared printer or, without one, as a PDF.
#include <QDir>
#include <QFile>

#include "core/records/game.h"
#include "gui/print/print_ids.h"
#include "shell/app_ids.h"
#include "support/dialog_driver.h"
#include "support/pdf_text.h"
#include "support/teams_test_support.h"
#include "support/window_fixture.h"

namespace {

using namespace dialog_driver;
namespace id = print_game_id;

class PrintCommandsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Game game(false);
        for (Side side : {Side::Home, Side::Visitor}) {
            Team& team = game.team(side);
            team.teamName = side == Side::Home ? "Harbor Hawks" : "Valley Vipers";
            Player p;
            p.name = side == Side::Home ? "Ann Home" : "Vic Away";
            team.roster.append(p);
        }
        game.header.homeTeamName = "Harbor Hawks";
        game.header.visitorTeamName = "Valley Vipers";
        GameEvent three;
        three.player.name = "Ann Home";
        three.type = event_type::kShot;
        three.shotResult = shot_result::kThreePointMade;
        game.homeEvents.push_back(three);
        ASSERT_TRUE(game.save(startupFile(QStringLiteral("final.gam")).toStdString()));
        // What the window said as it opened (no wallpaper here) is not the command's.
        scripted.messages.clear();
    }

    // Print Game, choosing the game file name and the team radio in the dialog.
    void printGame(const QString& file, int teamRadio) {
        onDialog(scripted, [=](QDialog& d) {
            type(d, id::kFileName, file);
            click(d, teamRadio);
            click(d, id::kPrint);
        });
        window->command(menu_id::kPrintGame);
    }
};

TEST_F(PrintCommandsTest, PrintGamePrintsTheChosenTeamsAtOnceUnderTheGamesName) {
    scripted.printToPdf = startupFile(QStringLiteral("printed.pdf"));
    printGame(QStringLiteral("final.gam"), id::kBoth);
    EXPECT_EQ(scripted.dialogsRun, QStringList{QStringLiteral("TPrintGameDialog")});
    ASSERT_EQ(scripted.printedTitles.size(), 1);
    EXPECT_TRUE(scripted.printedTitles[0].endsWith(QStringLiteral("/final.gam")));
    EXPECT_EQ(scripted.printedPages, 2);
    EXPECT_TRUE(scripted.messages.empty());
    const std::string pdf = scripted.printToPdf.toStdString();
    EXPECT_NE(pdfText(pdf, 1).find("Ann Home"), std::string::npos);
    EXPECT_NE(pdfText(pdf, 2).find("Vic Away"), std::string::npos);
    // The score comes from the events, not from the file.
    EXPECT_NE(squeezed(pdfText(pdf, 2)).find("Final Score, Harbor Hawks 3\n"), std::string::npos)
        << pdfText(pdf, 2);

    scripted.printedPages = 0;
    printGame(QStringLiteral("final.gam"), id::kHome);
    EXPECT_EQ(scripted.printedPages, 1);
    EXPECT_EQ(pdfText(pdf).find("Vic Away"), std::string::npos);
}

// While final.gam is being scored, Vic Away's two-pointer is in the game in memory but not
// yet in its file: choosing that file prints it, choosing a copy of the file prints the copy.
TEST_F(PrintCommandsTest, TheGameBeingScoredPrintsWithTheEventsNotYetSaved) {
    ASSERT_TRUE(QFile::copy(startupFile(QStringLiteral("final.gam")),
                            startupFile(QStringLiteral("copy.gam"))));
    auto live = std::make_unique<Game>(loadedFile<Game>(startupFile(QStringLiteral("final.gam"))));
    live->fileName = startupFile(QStringLiteral("final.gam")).toStdString();
    GameEvent two;
    two.player.name = "Vic Away";
    two.type = event_type::kShot;
    two.shotResult = shot_result::kTwoPointMade;
    live->visitorEvents.push_back(two);
    window->setCurrentGame(std::move(live));
    window->setGameInProgress(true);

    struct Case {
        const char* file;
        const char* visitorScore;
    };
    const Case cases[] = {{"final.gam", "Valley Vipers 2"}, {"copy.gam", "Valley Vipers 0"}};
    scripted.printToPdf = startupFile(QStringLiteral("printed.pdf"));
    for (const Case& c : cases) {
        printGame(QString::fromLatin1(c.file), id::kVisitor);
        const std::string text = squeezed(pdfText(scripted.printToPdf.toStdString()));
        EXPECT_NE(text.find(c.visitorScore), std::string::npos) << c.file << "\n" << text;
    }
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(PrintCommandsTest, AGameThatCannotBeReadSaysSoAndPrintsNothing) {
    // The header is whole, so the dialog takes the file; the rest is cut off.
    QFile file(startupFile(QStringLiteral("final.gam")));
    ASSERT_TRUE(file.resize(GameHeader::kSize + 20));
    printGame(QStringLiteral("final.gam"), id::kBoth);
    EXPECT_TRUE(scripted.printedTitles.isEmpty());
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.startsWith(QStringLiteral("Can't load game !\n")))
        << scripted.messages[0].text.toStdString();
    EXPECT_EQ(scripted.messages[0].caption, QStringLiteral("File corrupt ?"));
}

TEST_F(PrintCommandsTest, WithoutAPrinterTheBoxScoreCanBeSavedAsPdf) {
    scripted.printerPresent = false;
    scripted.messageAnswers = {dialog_result::kYes};
    scripted.fileAnswers = {startupFile(QStringLiteral("box"))};
    printGame(QStringLiteral("final.gam"), id::kVisitor);
    EXPECT_TRUE(scripted.printedTitles.isEmpty());
    const std::string pdf = startupFile(QStringLiteral("box.pdf")).toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_NE(pdfText(pdf).find("Vic Away"), std::string::npos);
}

TEST_F(PrintCommandsTest, CancelPrintsNothing) {
    onDialog(scripted, [](QDialog& d) { click(d, dialog_id::kCancel); });
    window->command(menu_id::kPrintGame);
    EXPECT_TRUE(scripted.printedTitles.isEmpty());
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(PrintCommandsTest, PrinterSetupRunsThePrintersOwnDialog) {
    window->command(menu_id::kPrinterSetup);
    EXPECT_EQ(scripted.printerSetupsRun, 1);
}

}  // namespace
