// The Statistics and Shot Analysis commands from the menu: with no game in progress through
// the game selection, during a game on that game alone after saving it.
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/control_id.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/show_scatter.h"
#include "gui/analysis/show_stats.h"
#include "shell/app_ids.h"
#include "support/dialog_driver.h"
#include "support/stats_games.h"
#include "support/teams_test_support.h"
#include "support/window_fixture.h"

namespace {

using namespace dialog_driver;
using namespace stats_games;

class StatsCommandsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        scripted.messages.clear();  // the start-up's own, about the wallpaper
    }

    // A game in progress between the Eagles and the Hawks, not yet saved since its last
    // events, whose file is path.
    void startGame(const QString& path, const char* home = "Eagles") {
        GameBuilder g(home, "Hawks");
        g.player(Side::Home, "Ann", {0}).player(Side::Visitor, "Hank", {0});
        g.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 20, 30, 0)})
            .events(Side::Visitor, {fieldGoal("Hank", shot_result::kThreePointMade, 50, 60, 1),
                                    shot("Hank", shot_result::kFreeThrowMade)});
        g.game.fileName = path.toStdString();
        auto game = std::make_unique<Game>(g.game);
        window->setCurrentGame(std::move(game));
        window->setGameInProgress(true);
    }

    // Answers the team picker with a radio and OK, or with Cancel for radio 0; checks what it
    // offers and that the game was saved before it.
    void pickTeam(int radio, const QString& path) {
        onDialog(scripted, [=](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Current Game Stats");
            EXPECT_EQ(findControl<QRadioButton>(&d, pick_team_id::kHome)->text(), "Eagles");
            EXPECT_EQ(findControl<QRadioButton>(&d, pick_team_id::kVisitor)->text(), "Hawks");
            EXPECT_TRUE(isChecked(d, pick_team_id::kHome));
            Game saved = loadedFile<Game>(path);
            EXPECT_EQ(saved.visitorEvents.size(), 2u);
            if (radio == 0) {
                click(d, dialog_id::kCancel);
                return;
            }
            click(d, radio);
            click(d, dialog_id::kOk);
        });
    }
};

}  // namespace

TEST_F(StatsCommandsTest, StatisticsDuringAGameSavesItThenCountsItForTheChosenTeam) {
    const QString path = startupFile(QStringLiteral("live.gam"));
    startGame(path);
    pickTeam(pick_team_id::kVisitor, path);
    onDialog(scripted, [&](QDialog& d) {
        const Stat& stat = static_cast<ShowStats&>(d).stat();
        EXPECT_EQ(stat.files(), std::vector<std::string>{path.toStdString()});
        EXPECT_EQ(stat.teamName, "Hawks");
        EXPECT_EQ(recordNames(stat), (std::vector<std::string>{"Hank", "TEAM TOTALS"}));
        EXPECT_EQ(stat.players().front().totalPoints, 4);
        click(d, show_stats_id::kPrint);
    });
    window->command(menu_id::kStatistics);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"PickTeam", "ShowStats"}));
    EXPECT_TRUE(shownMessages(scripted).isEmpty());
    EXPECT_EQ(scripted.printedTitles, QStringList{"Corvane Hoopsheet Stats"});
}

TEST_F(StatsCommandsTest, ShotAnalysisDuringAGameUsesThatGameAndTheChosenTeam) {
    const QString path = startupFile(QStringLiteral("live.gam"));
    startGame(path);
    pickTeam(pick_team_id::kHome, path);
    onDialog(scripted, [&](QDialog& d) {
        const ScatterInfo& scatter = static_cast<ShowScatter&>(d).scatter();
        EXPECT_EQ(scatter.files(), std::vector<std::string>{path.toStdString()});
        EXPECT_EQ(scatter.teamName, "Eagles");
        EXPECT_EQ(scatter.made(), (std::vector<ShotPoint>{{20, 30, 0}}));
        click(d, show_scatter_id::kPrint);
        click(d, dialog_id::kOk);
    });
    window->command(menu_id::kShotAnalysis);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"PickTeam", "ShowScatter"}));
    EXPECT_TRUE(shownMessages(scripted).isEmpty());
    EXPECT_EQ(scripted.printedTitles, QStringList{"Corvane Hoopsheet Shot Analysis"});
}

TEST_F(StatsCommandsTest, CancellingTheTeamEndsTheCommand) {
    const QString path = startupFile(QStringLiteral("live.gam"));
    startGame(path);
    pickTeam(0, path);
    window->command(menu_id::kStatistics);
    EXPECT_EQ(scripted.dialogsRun, QStringList{"PickTeam"});
}

// A team name with "&" in it is offered whole, the "&" no mnemonic, and analysed by that name.
TEST_F(StatsCommandsTest, AnAmpersandInATeamNameIsShownAsWritten) {
    const QString path = startupFile(QStringLiteral("live.gam"));
    startGame(path, "Texas A&M");
    onDialog(scripted, [](QDialog& d) {
        auto* home = findControl<QRadioButton>(&d, pick_team_id::kHome);
        EXPECT_EQ(home->text(), "Texas A&&M");
        EXPECT_TRUE(home->shortcut().isEmpty());
        click(d, dialog_id::kOk);
    });
    onDialog(scripted, [](QDialog& d) {
        EXPECT_EQ(static_cast<ShowStats&>(d).stat().teamName, "Texas A&M");
        click(d, dialog_id::kOk);
    });
    window->command(menu_id::kStatistics);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"PickTeam", "ShowStats"}));
}

// A long team name is fitted to its choice, whole in its tool tip, rather than cut off.
TEST_F(StatsCommandsTest, ALongTeamNameFitsItsChoice) {
    const QString path = startupFile(QStringLiteral("live.gam"));
    const std::string name(24, 'W');
    startGame(path, name.c_str());
    onDialog(scripted, [&](QDialog& d) {
        auto* home = findControl<QRadioButton>(&d, pick_team_id::kHome);
        QStyleOptionButton option;
        option.initFrom(home);
        const int room =
            home->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, home).width();
        EXPECT_LE(QFontMetrics(home->font()).horizontalAdvance(home->text()), room);
        EXPECT_EQ(home->toolTip().toStdString(), name);
        EXPECT_EQ(findControl<QRadioButton>(&d, pick_team_id::kVisitor)->font(), d.font());
        click(d, dialog_id::kCancel);
    });
    window->command(menu_id::kStatistics);
    EXPECT_EQ(scripted.dialogsRun, QStringList{"PickTeam"});
}

TEST_F(StatsCommandsTest, AGameThatCannotBeSavedIsNotAnalysed) {
    startGame(startupFile(QStringLiteral("missing/live.gam")));
    window->command(menu_id::kShotAnalysis);
    EXPECT_TRUE(scripted.dialogsRun.isEmpty());
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.startsWith("Can't save game !"));
}

TEST_F(StatsCommandsTest, WithoutAGameTheGamesAreSelectedFirst) {
    GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann", {0});
    g.game.save(startupFile(QStringLiteral("a.gam")).toStdString());
    onDialog(scripted, [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "StatFiles");
        click(d, game_files_id::kSelectAll);
        choose(d, game_files_id::kTeams, 0);
        click(d, dialog_id::kOk);
    });
    onDialog(scripted, [&](QDialog& d) {
        EXPECT_EQ(recordNames(static_cast<ShowStats&>(d).stat()),
                  (std::vector<std::string>{"Ann", "TEAM TOTALS"}));
        click(d, dialog_id::kOk);
    });
    window->command(menu_id::kStatistics);
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"StatFiles", "ShowStats"}));
    EXPECT_TRUE(scripted.messages.empty());

    onDialog(scripted, [](QDialog& d) {
        EXPECT_EQ(d.objectName(), "ScatFiles");
        click(d, dialog_id::kCancel);
    });
    window->command(menu_id::kShotAnalysis);
    EXPECT_EQ(scripted.dialogsRun.back(), "ScatFiles");
}
