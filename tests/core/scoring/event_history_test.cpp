// Undo and Redo of recorded events, and the captions that name what a key acted on.
#include <gtest/gtest.h>

#include "core/scoring/entry_caption.h"
#include "core/scoring/event_entry.h"
#include "core/scoring/event_history.h"
#include "support/live_game.h"

namespace {

GameEvent shotBy(const Player& p, std::int16_t result) {
    GameEvent e;
    e.player = p;
    e.type = event_type::kShot;
    e.shotResult = result;
    return e;
}

class EventHistoryTest : public ::testing::Test {
protected:
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;

    const Player& floor(Side side, int slot) { return *game.team(side).roster.findBySlot(slot); }
    void record(Side side, int slot, std::int16_t result) {
        ASSERT_TRUE(history.recordUndoable(game, side, shotBy(floor(side, slot), result), true));
    }
    // Shots of the players in slots 1, 2, 3, ... in this order; sides[i] says whose.
    void recordShots(const std::vector<Side>& sides, const std::vector<std::int16_t>& results) {
        for (std::size_t i = 0; i < results.size(); ++i) {
            record(sides[i], static_cast<int>(i) + 1, results[i]);
        }
    }
    std::vector<std::int16_t> results(Side side) const {
        std::vector<std::int16_t> r;
        for (const GameEvent& e : game.events(side)) {
            r.push_back(e.shotResult);
        }
        return r;
    }
};

TEST_F(EventHistoryTest, UndoTakesBackBothSidesInRecordingOrderAndRedoPutsBack) {
    using namespace shot_result;
    recordShots({Side::Home, Side::Visitor, Side::Home, Side::Visitor},
                {kTwoPointMade, kThreePointMade, kFreeThrowMade, kTwoPointMissed});
    const Game before = game;

    struct Step {
        bool undo;
        Side side;
        std::int16_t result;
        int home;
        int visitor;
    };
    const Step steps[] = {
        {true, Side::Visitor, kTwoPointMissed, 3, 3},
        {true, Side::Home, kFreeThrowMade, 2, 3},
        {true, Side::Visitor, kThreePointMade, 2, 0},
        {false, Side::Visitor, kThreePointMade, 2, 3},
    };
    for (const Step& s : steps) {
        const std::optional<RecordedEvent> done = s.undo ? history.undo(game) : history.redo(game);
        ASSERT_TRUE(done);
        EXPECT_EQ(done->side, s.side);
        EXPECT_EQ(done->event.shotResult, s.result);
        EXPECT_EQ(game.homeScore, s.home);
        EXPECT_EQ(game.visitorScore, s.visitor);
    }
    EXPECT_EQ(results(Side::Home), (std::vector<std::int16_t>{kTwoPointMade}));
    EXPECT_EQ(results(Side::Visitor), (std::vector<std::int16_t>{kThreePointMade}));
    ASSERT_TRUE(history.redo(game));
    ASSERT_TRUE(history.redo(game));
    EXPECT_FALSE(history.redo(game));
    EXPECT_EQ(game.homeEvents, before.homeEvents);
    EXPECT_EQ(game.visitorEvents, before.visitorEvents);
}

TEST_F(EventHistoryTest, RecordingAfterUndoForgetsWhatWasUndone) {
    record(Side::Home, 1, shot_result::kTwoPointMade);
    ASSERT_TRUE(history.undo(game));
    EXPECT_TRUE(history.canRedo());
    record(Side::Home, 2, shot_result::kThreePointMade);
    EXPECT_FALSE(history.redo(game));
    ASSERT_TRUE(history.undo(game));
    EXPECT_FALSE(history.undo(game));
    EXPECT_TRUE(game.homeEvents.empty());
}

// The first event of a period marks the floor as having played in it; taking it back takes
// the marks back, but not marks that were there before.
TEST_F(EventHistoryTest, UndoGivesBackThePlayedInPeriodMarks) {
    game.homeTeam.roster.findByName("H2")->playedInPeriod[1] = 1;
    game.currentPeriod = 1;
    record(Side::Home, 1, shot_result::kTwoPointMade);
    EXPECT_EQ(floor(Side::Home, 1).playedInPeriod[1], 1);
    ASSERT_TRUE(history.undo(game));
    EXPECT_EQ(floor(Side::Home, 1).playedInPeriod[1], 0);
    EXPECT_EQ(floor(Side::Home, 2).playedInPeriod[1], 1);
    ASSERT_TRUE(history.redo(game));
    EXPECT_EQ(floor(Side::Home, 1).playedInPeriod[1], 1);
}

TEST_F(EventHistoryTest, ATimeOutIsUndoneLikeAnyEvent) {
    ASSERT_TRUE(history.requestTimeOut(game, rules, Side::Visitor));
    const std::optional<RecordedEvent> undone = history.undo(game);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->event.type, event_type::kTimeOut);
    EXPECT_TRUE(game.visitorEvents.empty());
    EXPECT_EQ(entry_caption::undone(*undone, game), "Undone: Time Out, Valley Vipers");
}

// Event editing may delete, change or rename what was recorded; Undo then takes back the
// event that is really there, and passes over one that is gone.
TEST_F(EventHistoryTest, UndoFindsItsEventAfterEventEditing) {
    using namespace shot_result;
    recordShots({Side::Home, Side::Home, Side::Home, Side::Home},
                {kTwoPointMade, kThreePointMade, kFreeThrowMade, kTwoPointMissed});

    game.homeEvents.back().shotResult = kThreePointMissed;  // the latest changed: passed over
    std::optional<RecordedEvent> undone = history.undo(game);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->event.shotResult, kFreeThrowMade);

    game.renamePlayer(Side::Home, floor(Side::Home, 2), Player{.name = "H2b", .number = 22});
    undone = history.undo(game);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->event.player.name, "H2b");
    EXPECT_EQ(undone->event.shotResult, kThreePointMade);
    EXPECT_EQ(results(Side::Home), (std::vector<std::int16_t>{kTwoPointMade, kThreePointMissed}));

    game.homeEvents.erase(game.homeEvents.begin());  // the first one deleted: not there
    EXPECT_FALSE(history.undo(game));
    EXPECT_EQ(results(Side::Home), (std::vector<std::int16_t>{kThreePointMissed}));
    // Redo puts the latest undone back where it stood, as far as the list now reaches.
    ASSERT_TRUE(history.redo(game));
    EXPECT_EQ(results(Side::Home), (std::vector<std::int16_t>{kThreePointMissed, kThreePointMade}));
}

// Events after a deleted one move up; Undo still finds its event.
TEST_F(EventHistoryTest, UndoFindsItsEventAfterAnEarlierOneIsDeleted) {
    using namespace shot_result;
    recordShots({Side::Visitor, Side::Visitor, Side::Visitor},
                {kTwoPointMade, kFreeThrowMade, kThreePointMade});
    game.visitorEvents.erase(game.visitorEvents.begin());
    const std::optional<RecordedEvent> undone = history.undo(game);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->event.shotResult, kThreePointMade);
    EXPECT_EQ(results(Side::Visitor), (std::vector<std::int16_t>{kFreeThrowMade}));
    EXPECT_EQ(game.visitorScore, 1);
}

TEST(EntryCaption, NamesTheEventAndThePlayer) {
    struct Case {
        std::int16_t type;
        std::int16_t kind;
        std::int16_t number;
        const char* expected;
    };
    const Case cases[] = {
        {event_type::kShot, shot_result::kTwoPointMade, 23, "Two Point Made, 23-Devon Castellano"},
        {event_type::kRebound, rebound_kind::kOffensive, 7,
         "Offensive Rebound, 7-Devon Castellano"},
        {event_type::kAssist, 0, -1, "Assist, 00-Devon Castellano"},
        {event_type::kTurnover, turnover_kind::kLostBall, 5, "Lost Ball, 5-Devon Castellano"},
        {event_type::kJumpBall, 0, 5, "Jump Ball, 5-Devon Castellano"},
    };
    const Game game = liveGame();
    for (const Case& c : cases) {
        RecordedEvent r;
        r.event.type = c.type;
        setEventKind(r.event, c.kind);
        r.event.player.name = "Devon Castellano";
        r.event.player.number = c.number;
        EXPECT_EQ(entry_caption::eventText(r, game), c.expected);
    }
    RecordedEvent made;
    made.event = shotBy(Player{.name = "Devon Castellano", .number = 23}, 1);
    EXPECT_EQ(entry_caption::undone(made, game), "Undone: Two Point Made, 23-Devon Castellano");
    EXPECT_EQ(entry_caption::redone(made, game), "Redone: Two Point Made, 23-Devon Castellano");
    EXPECT_EQ(entry_caption::eventDialog(made.event.player), "Event - 23-Devon Castellano");
}

// Undo through event entry also ends the question the undone event left waiting.
TEST(EventEntryUndo, EndsTheWaitingQuestion) {
    Game game = liveGame();
    LeagueRules rules;
    EventEntry entry(game, rules);
    entry.beginEvent(*game.homeTeam.roster.findBySlot(1));
    entry.applyChoice(*findEventChoice(event_choice_id::kTwoPointer));
    ASSERT_TRUE(entry.finishEvent(Side::Home));
    ASSERT_TRUE(entry.state().assistPending);
    ASSERT_TRUE(entry.undo());
    EXPECT_FALSE(entry.state().anyQuestion());
    EXPECT_EQ(entry.dispatch(Side::Home, false), ClickAction::EventDialog);
    EXPECT_TRUE(game.homeEvents.empty());
    EXPECT_EQ(game.homeScore, 0);
    entry.reset();
    EXPECT_FALSE(entry.history().canRedo());
}

}  // namespace
