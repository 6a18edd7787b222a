#include "core/teams/in_game_players.h"

#include <gtest/gtest.h>

#include "core/records/league_rules.h"
#include "core/scoring/rules_engine.h"

namespace {

using namespace in_game_players;

Player player(const char* name, int number, int slot = 0) {
    Player p;
    p.name = name;
    p.number = static_cast<std::int16_t>(number);
    p.floorSlot = static_cast<std::int16_t>(slot);
    return p;
}

GameEvent eventOf(const Player& p, std::int16_t type, std::int16_t kind = 0) {
    GameEvent e;
    e.player = p;
    e.type = type;
    setEventKind(e, kind);
    return e;
}

GameEvent timeOut() {
    GameEvent e;
    e.player.number = 0;
    e.type = event_type::kTimeOut;
    return e;
}

// Home: Ames 12 and Brandt 4 with a few events each, and a time out.
class InGamePlayers : public ::testing::Test {
protected:
    void SetUp() override {
        Roster& home = game.homeTeam.roster;
        home.append(player("Ames", 12, 1));
        home.append(player("Brandt", 4, 2));
        game.addEvent(Side::Home, eventOf(home.players[0], event_type::kFoul, 1));
        game.addEvent(Side::Home, eventOf(home.players[1], event_type::kShot, 1));
        game.addEvent(Side::Home, timeOut());
        game.addEvent(Side::Home, eventOf(home.players[0], event_type::kShot, 2));
        game.visitorTeam.roster.append(player("Ames", 12, 1));
        game.addEvent(Side::Visitor, eventOf(game.visitorTeam.roster.players[0], 3, 2));
    }

    std::vector<std::string> eventNames(Side side) const {
        std::vector<std::string> names;
        for (const GameEvent& e : game.events(side)) {
            names.push_back(e.player.name + " " + numberText(e.player.number));
        }
        return names;
    }

    Roster edited() const { return game.homeTeam.roster; }

    Game game{false};
};

TEST(InGamePlayerLists, NumberAndPositionEntries) {
    std::vector<std::string> numbers = numberEntries();
    ASSERT_EQ(numbers.size(), 101u);
    EXPECT_EQ(numbers[0], "00");
    EXPECT_EQ(numbers[1], "0");
    EXPECT_EQ(numbers[100], "99");
    EXPECT_EQ(positionEntries(), (std::vector<std::string>{"Bench", "Guard", "Center", "Forward"}));
}

TEST(InGamePlayerLists, NewPlayerTakesTheListEntriesAndStartsOnTheBench) {
    Player p = newPlayer("Ortiz", position::kForward, 0);
    EXPECT_EQ(p.name, "Ortiz");
    EXPECT_EQ(p.number, -1);
    EXPECT_EQ(p.position, 3);
    EXPECT_EQ(p.floorSlot, 0);
    EXPECT_EQ(p.playedInPeriod, (std::array<std::int16_t, 8>{}));
    EXPECT_EQ(newPlayer("X", 0, 1).number, 0);
    EXPECT_EQ(newPlayer("X", 0, 100).number, 99);
    EXPECT_EQ(newPlayer("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0).name, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(newPlayer("Ééééééééééééééééééééééé", 0, 0).name, "Ééééééééééééééééééé");
}

TEST_F(InGamePlayers, AnAddedVisitorIsListedOnTheVisitingBench) {
    ASSERT_TRUE(addPlayer(game, Side::Visitor, newPlayer("Ortiz", position::kForward, 0)));
    ASSERT_EQ(game.visitorTeam.roster.playerCount(), 2);
    const Player& added = game.visitorTeam.roster.players[1];
    EXPECT_EQ(added.number, -1);
    EXPECT_EQ(added.position, 3);
    EXPECT_EQ(added.floorSlot, 0);
    LeagueRules rules;
    EXPECT_EQ(rules_engine::benchLabels(game, rules, Side::Visitor),
              (std::vector<std::string>{"00-Ortiz"}));
    EXPECT_EQ(game.homeTeam.roster.playerCount(), 2);
}

TEST_F(InGamePlayers, ANameTheTeamHasAlreadyIsRefused) {
    EXPECT_TRUE(nameTakenByOther(game.homeTeam.roster, -1, "Ames"));
    EXPECT_TRUE(nameTakenByOther(game.homeTeam.roster, 1, "Ames"));
    EXPECT_FALSE(nameTakenByOther(game.homeTeam.roster, 0, "Ames"));   // his own name
    EXPECT_FALSE(nameTakenByOther(game.homeTeam.roster, -1, "ames"));  // names are exact
    const Game before = game;
    EXPECT_FALSE(addPlayer(game, Side::Home, newPlayer("Brandt", 1, 5)));
    EXPECT_EQ(game.homeTeam, before.homeTeam);
    EXPECT_TRUE(addPlayer(game, Side::Visitor, newPlayer("Brandt", 1, 5)));  // other team
    EXPECT_NE(nameTakenMessage("Brandt").find("\"Brandt\""), std::string::npos);
}

TEST_F(InGamePlayers, ARenumberedPlayerTakesHisEarlierEventsAlong) {
    Roster changed = edited();
    changed.players[0].number = 21;
    applyRosterEdits(game, Side::Home, changed);
    EXPECT_EQ(game.homeTeam.roster.players[0].number, 21);
    EXPECT_EQ(eventNames(Side::Home),
              (std::vector<std::string>{"Ames 21", "Brandt 4", " 0", "Ames 21"}));
    EXPECT_EQ(eventNames(Side::Visitor), (std::vector<std::string>{"Ames 12"}));  // other team
}

TEST_F(InGamePlayers, ARenamedPlayerKeepsHisFouls) {
    LeagueRules rules;
    Roster changed = edited();
    changed.players[0].name = "Amesbury";
    applyRosterEdits(game, Side::Home, changed);
    EXPECT_EQ(rules_engine::personalFouls(game, Side::Home, "Amesbury"), 1);
    EXPECT_EQ(rules_engine::personalFouls(game, Side::Home, "Ames"), 0);
    EXPECT_EQ(game.homeTeam.roster.players[0].floorSlot, 1);  // only name and number change
}

TEST_F(InGamePlayers, TwoPlayersSwappingNamesKeepTheirOwnEvents) {
    Roster changed = edited();
    std::swap(changed.players[0].name, changed.players[1].name);
    std::swap(changed.players[0].number, changed.players[1].number);
    applyRosterEdits(game, Side::Home, changed);
    EXPECT_EQ(game.homeTeam.roster.players[0].name, "Brandt");
    EXPECT_EQ(game.homeTeam.roster.players[1].name, "Ames");
    // The events of the first roster player (who was Ames) now carry his new name.
    EXPECT_EQ(eventNames(Side::Home),
              (std::vector<std::string>{"Brandt 4", "Ames 12", " 0", "Brandt 4"}));
}

TEST_F(InGamePlayers, TimeOutsAreNeverGivenAPlayer) {
    game.homeTeam.roster.append(player("", 7));  // added with an empty name
    Roster changed = edited();
    changed.players[2].name = "Cole";
    applyRosterEdits(game, Side::Home, changed);
    EXPECT_EQ(game.homeEvents[2].player.name, "");
    EXPECT_EQ(game.homeEvents[2].player.number, 0);
    EXPECT_EQ(game.homeTeam.roster.players[2].name, "Cole");
}

TEST_F(InGamePlayers, UnchangedOrEmptyRostersChangeNothing) {
    const Game before = game;
    applyRosterEdits(game, Side::Home, edited());
    applyRosterEdits(game, Side::Visitor, Roster{});
    EXPECT_EQ(game.homeTeam, before.homeTeam);
    EXPECT_EQ(game.homeEvents, before.homeEvents);
    EXPECT_EQ(game.visitorTeam, before.visitorTeam);
    EXPECT_EQ(game.visitorEvents, before.visitorEvents);
}

}  // namespace

// Modify Player renames the substitutions of the player's side as it renames his events, so
// his minutes and plus/minus stay his; the other side's substitutions are left alone.
TEST_F(InGamePlayers, ARenamedPlayerKeepsHisSubstitutions) {
    game.lineups.substitutions = {{Side::Home, 1, "Ames", "Brandt", 1, 0, -1},
                                  {Side::Visitor, 1, "Ames", "Cole", 1, 0, -1}};
    Roster changed = edited();
    changed.players[0].name = "Amesbury";
    applyRosterEdits(game, Side::Home, changed);
    EXPECT_EQ(game.lineups.substitutions[0].out, "Amesbury");
    EXPECT_EQ(game.lineups.substitutions[0].in, "Brandt");
    EXPECT_EQ(game.lineups.substitutions[1].out, "Ames");
}
