// Add Player and Edit Player on the game in progress, offscreen through the scripted platform.
#include <QComboBox>
#include <QLineEdit>

#include "desktop/platform/control_id.h"
#include "desktop/platform/dialog_result.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/teams/add_player.h"
#include "gui/teams/modify_player.h"
#include "gui/teams/teams_ids.h"
#include "support/dialog_driver.h"
#include "support/live_game.h"
#include "support/shell_fixture.h"
#include "support/teams_test_support.h"

namespace {

using namespace dialog_driver;

GameEvent eventBy(const Player& p, std::int16_t type) {
    GameEvent e;
    e.player = p;
    e.type = type;
    return e;
}

class InGamePlayerDialogs : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        game.addEvent(Side::Home, eventBy(game.homeTeam.roster.players[0], event_type::kFoul));
        game.addEvent(Side::Home, eventBy(game.homeTeam.roster.players[1], event_type::kSteal));
        game.addEvent(Side::Visitor,
                      eventBy(game.visitorTeam.roster.players[0], event_type::kAssist));
    }
    template <typename Dialog>
    int run(std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        Dialog dialog(nullptr, game);
        return dialog.execute();
    }
    std::vector<std::string> eventNames(Side side) const {
        std::vector<std::string> names;
        for (const GameEvent& e : game.events(side)) {
            names.push_back(e.player.name + " " + numberText(e.player.number));
        }
        return names;
    }

    Game game = liveGame();
};

namespace mp = modify_player_id;
namespace ap = add_player_id;

TEST_F(InGamePlayerDialogs, EditPlayerOpensOnTheHomeRostersFirstPlayer) {
    run<ModifyPlayer>([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Player");
        EXPECT_EQ(entries(d, mp::kRoster), (QStringList{"H1", "H2", "H3", "H4", "H5", "H6", "H7"}));
        EXPECT_EQ(selectedRow(d, mp::kRoster), 0);
        EXPECT_EQ(text(d, mp::kName), "H1");
        EXPECT_EQ(chosenText(d, mp::kNumber), "1");
        EXPECT_EQ(choices(d, mp::kNumber).size(), 101);
        EXPECT_EQ(choices(d, mp::kNumber).first(), "00");
        EXPECT_TRUE(isChecked(d, mp::kHomeTeam));
        EXPECT_EQ(text(d, mp::kRosterLabel), "Current Roster");
        click(d, dialog_id::kCancel);
    });
}

TEST_F(InGamePlayerDialogs, SwitchingRostersKeepsTheFirstEditAndOkAppliesBoth) {
    const int result = run<ModifyPlayer>([&](QDialog& d) {
        choose(d, mp::kNumber, 13);  // H1 becomes 12
        click(d, mp::kVisitingTeam);
        EXPECT_EQ(entries(d, mp::kRoster).first(), "V1");
        EXPECT_EQ(text(d, mp::kName), "V1");
        type(d, mp::kName, QStringLiteral("Valdez"));
        click(d, mp::kHomeTeam);
        EXPECT_EQ(chosenText(d, mp::kNumber), "12");  // the home edit is still there
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_EQ(game.homeTeam.roster.players[0].number, 12);
    EXPECT_EQ(eventNames(Side::Home), (std::vector<std::string>{"H1 12", "H2 2"}));
    EXPECT_EQ(game.visitorTeam.roster.players[0].name, "Valdez");
    EXPECT_EQ(eventNames(Side::Visitor), (std::vector<std::string>{"Valdez 1"}));
}

TEST_F(InGamePlayerDialogs, CancelAfterEditsLeavesTheGameAsItWas) {
    const Game before = game;
    const int result = run<ModifyPlayer>([&](QDialog& d) {
        type(d, mp::kName, QStringLiteral("Hal"));
        selectRow(d, mp::kRoster, 3);
        EXPECT_EQ(entries(d, mp::kRoster).first(), "Hal");  // in the working copy
        choose(d, mp::kNumber, 0);
        click(d, mp::kVisitingTeam);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(result, dialog_result::kCancel);
    EXPECT_EQ(game.homeTeam, before.homeTeam);
    EXPECT_EQ(game.visitorTeam, before.visitorTeam);
    EXPECT_EQ(game.homeEvents, before.homeEvents);
}

TEST_F(InGamePlayerDialogs, ANameAnotherPlayerHasIsRefused) {
    const Game before = game;
    run<ModifyPlayer>([&](QDialog& d) {
        type(d, mp::kName, QStringLiteral("H2"));
        selectRow(d, mp::kRoster, 4);
        EXPECT_EQ(selectedRow(d, mp::kRoster), 0);  // he stays on the player being edited
        EXPECT_EQ(text(d, mp::kName), "H2");
        click(d, mp::kVisitingTeam);
        EXPECT_TRUE(isChecked(d, mp::kHomeTeam));
        click(d, dialog_id::kOk);  // refused too
        EXPECT_EQ(d.result(), 0);  // not closed
        type(d, mp::kName, QStringLiteral("H1"));
        click(d, dialog_id::kCancel);
    });
    ASSERT_EQ(scripted.messages.size(), 3u);
    EXPECT_EQ(scripted.messages[0].caption, "Name Already Used");
    EXPECT_TRUE(scripted.messages[0].text.contains("\"H2\""));
    EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(game.homeTeam, before.homeTeam);
    EXPECT_EQ(game.homeEvents, before.homeEvents);
}

TEST_F(InGamePlayerDialogs, TwoPlayersSwapNamesThroughAThirdAndKeepTheirEvents) {
    run<ModifyPlayer>([&](QDialog& d) {
        type(d, mp::kName, QStringLiteral("Temp"));
        selectRow(d, mp::kRoster, 1);
        type(d, mp::kName, QStringLiteral("H1"));
        selectRow(d, mp::kRoster, 0);
        type(d, mp::kName, QStringLiteral("H2"));
        click(d, dialog_id::kOk);
    });
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_EQ(game.homeTeam.roster.players[0].name, "H2");
    EXPECT_EQ(game.homeTeam.roster.players[1].name, "H1");
    // The foul was the first player's and stays his; the steal stays the second's.
    EXPECT_EQ(eventNames(Side::Home), (std::vector<std::string>{"H2 1", "H1 2"}));
}

TEST_F(InGamePlayerDialogs, AnEmptyRosterShowsNothingAndOkChangesNothingForIt) {
    game.visitorTeam.roster.players.clear();
    game.visitorEvents.clear();
    run<ModifyPlayer>([&](QDialog& d) {
        click(d, mp::kVisitingTeam);
        EXPECT_TRUE(entries(d, mp::kRoster).isEmpty());
        EXPECT_EQ(text(d, mp::kName), "");
        EXPECT_FALSE(findControl<QLineEdit>(&d, mp::kName)->isEnabled());
        click(d, dialog_id::kOk);
    });
    EXPECT_TRUE(game.visitorTeam.roster.players.empty());
    EXPECT_EQ(game.homeTeam, liveGame().homeTeam);
}

TEST_F(InGamePlayerDialogs, AddPlayerOpensOnBenchDoubleZeroAndTheHomeTeam) {
    const int result = run<AddPlayer>([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Add Player");
        EXPECT_EQ(text(d, ap::kName), "");
        EXPECT_EQ(choices(d, ap::kPosition), (QStringList{"Bench", "Guard", "Center", "Forward"}));
        EXPECT_EQ(chosenText(d, ap::kPosition), "Bench");
        EXPECT_EQ(chosenText(d, ap::kNumber), "00");
        EXPECT_EQ(choices(d, ap::kNumber).last(), "99");
        EXPECT_TRUE(isChecked(d, ap::kHomeTeam));
        type(d, ap::kName, QStringLiteral("Bartholomew Quincy Jr."));  // 22 typed, 19 kept
        EXPECT_EQ(text(d, ap::kName), "Bartholomew Quincy ");
        choose(d, ap::kNumber, 34);
        click(d, ap::kAdd);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    ASSERT_EQ(game.homeTeam.roster.playerCount(), 8);
    EXPECT_EQ(game.homeTeam.roster.players.back().name, "Bartholomew Quincy ");
    EXPECT_EQ(game.homeTeam.roster.players.back().number, 33);
    EXPECT_EQ(game.homeTeam.roster.players.back().position, 0);
}

TEST_F(InGamePlayerDialogs, AddPlayerRefusesANameTheTeamHasAndCancelAddsNobody) {
    const int result = run<AddPlayer>([&](QDialog& d) {
        type(d, ap::kName, QStringLiteral("V3"));
        click(d, ap::kVisitingTeam);
        click(d, ap::kAdd);
        EXPECT_EQ(d.result(), 0);  // not closed
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(result, dialog_result::kCancel);
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].caption, "Name Already Used");
    EXPECT_EQ(game.visitorTeam.roster.playerCount(), 7);
    EXPECT_EQ(game.homeTeam.roster.playerCount(), 7);
}

}  // namespace
