// The recording order of a game's events: kept through every change a game goes through,
// and estimated for games recorded without it.
#include <gtest/gtest.h>

#include "core/records/event_order.h"
#include "core/records/file_io.h"
#include "core/records/recovery_copy.h"
#include "core/scoring/event_edit_fields.h"
#include "core/scoring/event_history.h"
#include "core/scoring/play_by_play.h"
#include "support/live_game.h"
#include "support/temp_dir.h"

namespace {

constexpr Side H = Side::Home;
constexpr Side V = Side::Visitor;

class EventOrderTest : public ::testing::Test {
protected:
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;

    GameEvent shot(Side side, int number, std::int16_t result = shot_result::kTwoPointMade) {
        GameEvent e;
        e.player = game.team(side).roster.players[static_cast<std::size_t>(number - 1)];
        e.type = event_type::kShot;
        e.shotResult = result;
        return e;
    }
    void record(Side side, int number) {
        ASSERT_TRUE(history.recordUndoable(game, side, shot(side, number), false));
    }
    // "H1:1" for the home player 1's event with order 1, in play-by-play order.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (const EventRef& ref : event_order::inOrder(game)) {
            const GameEvent& e = game.events(ref.side)[ref.index];
            out.push_back(e.player.name.str() + ":" + std::to_string(e.order));
        }
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(EventOrderTest, RecordingNumbersBothTeamsAndUndoRedoKeepTheNumbers) {
    record(H, 1);
    record(V, 1);
    record(H, 2);
    ASSERT_TRUE(history.requestTimeOut(game, rules, V));
    EXPECT_EQ(listed(), (Names{"H1:1", "V1:2", "H2:3", ":4"}));
    ASSERT_TRUE(history.undo(game));
    ASSERT_TRUE(history.undo(game));
    EXPECT_EQ(listed(), (Names{"H1:1", "V1:2"}));
    ASSERT_TRUE(history.redo(game));
    EXPECT_EQ(listed(), (Names{"H1:1", "V1:2", "H2:3"}));
    record(V, 3);  // the undone time out is forgotten; its number is given again
    EXPECT_EQ(listed(), (Names{"H1:1", "V1:2", "H2:3", "V3:4"}));
}

TEST_F(EventOrderTest, EditingKeepsTheNumberAndDeletingLeavesAGap) {
    record(H, 1);
    record(V, 1);
    record(H, 2);
    event_edit_fields::applySelection(game.homeEvents[0], game.homeTeam.roster,
                                      {4, event_type::kShot, shot_result::kThreePointMade, 1});
    EXPECT_EQ(game.homeEvents[0].order, 1);
    EXPECT_EQ(game.homeEvents[0].player.name, "H5");
    ASSERT_TRUE(event_edit_fields::deleteEvent(game, V, 0));
    EXPECT_EQ(listed(), (Names{"H5:1", "H2:3"}));
    record(V, 2);
    EXPECT_EQ(listed(), (Names{"H5:1", "H2:3", "V2:4"}));
    // Modify Player rewrites the events of a renamed player and leaves their places.
    Player renamed = game.homeTeam.roster.players[1];
    renamed.name = "H2 Renamed";
    game.renamePlayer(H, game.homeTeam.roster.players[1], renamed);
    EXPECT_EQ(listed(), (Names{"H5:1", "H2 Renamed:3", "V2:4"}));
}

TEST_F(EventOrderTest, InsertAtTheStartMiddleAndEndRenumbersWhatFollows) {
    record(H, 1);
    record(V, 1);
    record(H, 2);
    struct Case {
        Side side;
        int number;
        std::size_t place;
        Names expected;
        std::size_t sideIndex;
    };
    const Case cases[] = {
        {V, 5, 0, {"V5:1", "H1:2", "V1:3", "H2:4"}, 0},
        {H, 6, 2, {"V5:1", "H1:2", "H6:3", "V1:4", "H2:5"}, 1},
        {V, 7, 5, {"V5:1", "H1:2", "H6:3", "V1:4", "H2:5", "V7:6"}, 2},
    };
    for (const Case& c : cases) {
        const EventRef at = event_order::insert(game, c.side, shot(c.side, c.number), c.place);
        EXPECT_EQ(listed(), c.expected) << c.place;
        EXPECT_EQ(at, (EventRef{c.side, c.sideIndex})) << c.place;
    }
    // Each side's list stays in order too, as the scoresheets and Edit Events show it.
    EXPECT_EQ(game.homeEvents[1].player.name, "H6");
    game.recomputeScores();
    EXPECT_EQ(game.homeScore, 6);
}

TEST_F(EventOrderTest, UndoAfterAnInsertTakesBackTheLatestRecordedAndRedoPutsItBack) {
    record(H, 1);
    record(V, 1);
    event_order::insert(game, H, shot(H, 6), 0);  // the visitors' event is now 3
    ASSERT_EQ(listed(), (Names{"H6:1", "H1:2", "V1:3"}));
    const std::optional<RecordedEvent> undone = history.undo(game);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->side, V);
    EXPECT_EQ(listed(), (Names{"H6:1", "H1:2"}));
    event_order::insert(game, V, shot(V, 7), 2);  // takes the undone event's place
    ASSERT_TRUE(history.redo(game));
    EXPECT_EQ(listed(), (Names{"H6:1", "H1:2", "V1:3", "V7:4"}));
    ASSERT_TRUE(history.undo(game));
    ASSERT_TRUE(history.undo(game));
    EXPECT_EQ(listed(), (Names{"H6:1", "V7:4"}));
}

TEST_F(EventOrderTest, SaveLoadAndTheRecoveryCopyKeepTheOrder) {
    TempDir dir;
    record(H, 1);
    record(V, 1);
    event_order::insert(game, V, shot(V, 2), 0);
    const Names expected = listed();
    std::string error;
    const std::string path = dir.file("order.gam");
    ASSERT_TRUE(game.save(path, &error)) << error;
    Game loaded;
    ASSERT_TRUE(loaded.load(path, &error)) << error;
    EXPECT_EQ(loaded.homeEvents, game.homeEvents);
    EXPECT_EQ(loaded.visitorEvents, game.visitorEvents);
    // The order is the record's 16-bit field at offset 61, low byte first.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(file_io::readFile(path, bytes, error, {Game::kMaxFileSize, "game file"}));
    const std::size_t firstEvent = bytes.size() - 3 * GameEvent::kRecordSize;
    EXPECT_EQ(bytes[firstEvent + 61], 1);  // the inserted visitors' event
    EXPECT_EQ(bytes[firstEvent + 62], 0);
    EXPECT_EQ(bytes[firstEvent + GameEvent::kRecordSize + 61], 3);

    RecoveryCopy copy(dir.file("order.gam"), dir.file("state"));
    ASSERT_TRUE(copy.write(game, error)) << error;
    ASSERT_TRUE(file_io::readFile(copy.find(), bytes, error, {Game::kMaxFileSize, "game file"}));
    Game recovered;
    ASSERT_TRUE(recovered.fromBytes(bytes, error)) << error;
    game = recovered;
    EXPECT_EQ(listed(), expected);
}

// An older file: no event carries an order. By period, then home and visiting in turn.
TEST_F(EventOrderTest, AGameWithoutOrderIsEstimatedByPeriodThenTeamsInTurn) {
    const auto add = [this](Side side, int number, int period) {
        GameEvent e = shot(side, number);
        e.period = static_cast<std::int16_t>(period);
        game.events(side).push_back(e);
    };
    add(H, 1, 0);
    add(H, 2, 0);
    add(H, 3, 0);
    add(H, 4, 1);
    add(V, 1, 1);
    add(V, 2, 0);
    add(V, 3, 1);
    add(V, 4, 1);
    EXPECT_TRUE(event_order::isEstimated(game));
    EXPECT_EQ(listed(), (Names{"H1:0", "V2:0", "H2:0", "H3:0", "H4:0", "V1:0", "V3:0", "V4:0"}));
    const PlayByPlay pbp(game);
    EXPECT_TRUE(pbp.estimated());
    EXPECT_EQ(pbp.orderOf(pbp.lines()[3]), 4);
    // Events recorded later carry the order and follow the estimated ones of their period.
    game.currentPeriod = 1;
    record(V, 5);
    EXPECT_EQ(listed().back(), "V5:1");
    // Inserting takes the order as shown for kept.
    event_order::insert(game, H, shot(H, 7), 1);
    EXPECT_FALSE(event_order::isEstimated(game));
    EXPECT_EQ(listed(), (Names{"H1:1", "H7:2", "V2:3", "H2:4", "H3:5", "H4:6", "V1:7", "V3:8",
                               "V4:9", "V5:10"}));
}

// A damaged file may give two events one place in the order: that order is no kept one, so
// the game says it is estimated and an insert numbers it afresh, every place once.
TEST_F(EventOrderTest, TwoEventsInOnePlaceMakeTheOrderEstimated) {
    GameEvent home = shot(H, 1);
    home.order = 5;
    GameEvent visitor = shot(V, 1);
    visitor.order = 5;
    game.homeEvents.push_back(home);
    game.visitorEvents.push_back(visitor);
    EXPECT_TRUE(event_order::isEstimated(game));
    event_order::insert(game, H, shot(H, 7), 1);
    EXPECT_FALSE(event_order::isEstimated(game));
    const std::vector<EventRef> refs = event_order::inOrder(game);
    ASSERT_EQ(refs.size(), 3u);
    for (std::size_t i = 1; i < refs.size(); ++i) {
        EXPECT_LT(game.events(refs[i - 1].side)[refs[i - 1].index].order,
                  game.events(refs[i].side)[refs[i].index].order);
    }
}

// An order at the top of the 16-bit field leaves no room above it: an insert numbers the game
// afresh first, so every event keeps a place of its own.
TEST_F(EventOrderTest, AnOrderAtTheFieldsTopIsNumberedAfreshForAnInsert) {
    GameEvent last = shot(V, 1);
    last.order = 0xFFFF;
    game.visitorEvents.push_back(last);
    event_order::insert(game, H, shot(H, 7), 0);
    EXPECT_FALSE(event_order::isEstimated(game));
    EXPECT_EQ(listed(), (Names{"H7:1", "V1:2"}));
}

}  // namespace
