// The play-by-play of a small hand-made game and its line score and game-flow figures, each
// worked out by hand from the list of events below.
#include <gtest/gtest.h>

#include <functional>

#include "core/records/league_rules.h"
#include "core/scoring/event_history.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/play_by_play.h"
#include "support/live_game.h"

namespace {

using namespace event_type;
namespace sr = shot_result;

struct Step {
    int period;
    Side side;
    int number;  // the player's number; 0 for a time out
    std::int16_t type;
    std::int16_t kind;
    int x = 0;
    int y = 0;
};

constexpr Side H = Side::Home;
constexpr Side V = Side::Visitor;

// Spots: (57, 15..30) inside the lane, (57, 60) mid-range, (2, 10) the left corner, (57, 80)
// above the break.
const Step kGame[] = {
    {0, H, 1, kShot, sr::kTwoPointMade, 57, 20},      //  1  2-0
    {0, H, 2, kAssist, 0},                            //  2  on line 1
    {0, V, 1, kShot, sr::kThreePointMade, 2, 10},     //  3  2-3 lead change
    {0, V, 2, kTurnover, turnover_kind::kBadPass},    //  4
    {0, H, 3, kSteal, 0},                             //  5  on line 4
    {0, H, 3, kShot, sr::kTwoPointMade, 57, 60},      //  6  4-3 lead change, off turnover
    {1, H, 4, kShot, sr::kTwoPointMissed, 57, 20},    //  7
    {1, H, 5, kRebound, rebound_kind::kOffensive},    //  8  on line 7
    {1, H, 5, kShot, sr::kTwoPointMade, 57, 15},      //  9  6-3 second chance, paint
    {1, V, 3, kFoul, foul_kind::kDefensive},          // 10
    {1, H, 1, kShot, sr::kFreeThrowMade},             // 11  7-3 and one: second chance
    {1, V, 1, kShot, sr::kThreePointMade, 57, 80},    // 12  7-6
    {1, V, 0, kTimeOut, 0},                           // 13
    {2, V, 2, kShot, sr::kFreeThrowMade},             // 14  7-7 tied
    {2, H, 2, kShot, sr::kThreePointMissed, 57, 80},  // 15
    {2, V, 3, kRebound, rebound_kind::kDefensive},    // 16  on line 15
    {2, V, 3, kShot, sr::kTwoPointMade, 57, 30},      // 17  7-9 lead change, paint
    {4, H, 1, kShot, sr::kThreePointMade, 2, 10},     // 18  10-9 lead change, corner three
};

Game handMadeGame() {
    Game game = liveGame();
    EventHistory history;
    LeagueRules rules;
    for (const Step& s : kGame) {
        game.currentPeriod = static_cast<std::int16_t>(s.period);
        if (s.type == kTimeOut) {
            EXPECT_TRUE(history.requestTimeOut(game, rules, s.side));
            continue;
        }
        GameEvent e;
        std::string name(1, s.side == H ? 'H' : 'V');
        name += std::to_string(s.number);
        e.player = *game.team(s.side).roster.findByName(name);
        e.type = s.type;
        setEventKind(e, s.kind);
        e.shotX = static_cast<std::int16_t>(s.x);
        e.shotY = static_cast<std::int16_t>(s.y);
        EXPECT_TRUE(history.recordUndoable(game, s.side, e, false));
    }
    return game;
}

class PlayByPlayTest : public ::testing::Test {
protected:
    Game game = handMadeGame();
    PlayByPlay pbp{game};
    GameFlow flow = game_flow::of(pbp, ThreePointArc::kCollege);

    std::vector<std::string> rows() const {
        std::vector<std::string> r;
        for (const PlayLine& line : pbp.lines()) {
            r.push_back(play_text::row(pbp, line));
        }
        return r;
    }
};

TEST_F(PlayByPlayTest, ListsBothTeamsInOrderWithFollowUpsOnTheirLineAndTheRunningScore) {
    EXPECT_FALSE(pbp.estimated());
    const std::vector<std::string> expected = {
        "Q1  Harbor Hawks  1-H1  Two Point Made, assist 2-H2  2-0",
        "Q1  Valley Vipers  1-V1  Three Point Made  2-3",
        "Q1  Valley Vipers  2-V2  Turnover, Bad Pass, steal 3-H3 (Harbor Hawks)",
        "Q1  Harbor Hawks  3-H3  Two Point Made  4-3",
        "Q2  Harbor Hawks  4-H4  Two Point Missed, offensive rebound 5-H5",
        "Q2  Harbor Hawks  5-H5  Two Point Made  6-3",
        "Q2  Valley Vipers  3-V3  Defensive Foul",
        "Q2  Harbor Hawks  1-H1  Free Throw Made  7-3",
        "Q2  Valley Vipers  1-V1  Three Point Made  7-6",
        "Q2  Valley Vipers  Time Out",
        "Q3  Valley Vipers  2-V2  Free Throw Made  7-7",
        "Q3  Harbor Hawks  2-H2  Three Point Missed, defensive rebound 3-V3 (Valley Vipers)",
        "Q3  Valley Vipers  3-V3  Two Point Made  7-9",
        "OT1  Harbor Hawks  1-H1  Three Point Made  10-9",
    };
    EXPECT_EQ(rows(), expected);
    // A line's places in the order: before it, and after its follow-ups.
    EXPECT_EQ(pbp.lines()[0].placeBefore(), 0u);
    EXPECT_EQ(pbp.lines()[0].placeAfter(), 2u);
    EXPECT_EQ(pbp.orderOf(pbp.lines()[1]), 3);
}

TEST_F(PlayByPlayTest, SummaryFiguresAsWorkedOutByHand) {
    EXPECT_FALSE(flow.estimated);
    EXPECT_EQ(flow.columns, (std::vector<int>{0, 1, 2, 3, 4}));
    struct Case {
        const char* what;
        std::function<int(const GameFlow&)> figure;
        int expected;
    };
    const Case cases[] = {
        {"lead changes: 2-3, 4-3, 7-9, 10-9", [](const GameFlow& f) { return f.leadChanges; }, 4},
        {"a tie at 7-7", [](const GameFlow& f) { return f.timesTied; }, 1},
        {"home largest lead 4 at 7-3", [](const GameFlow& f) { return f.home.largestLead; }, 4},
        {"... reached in Q2", [](const GameFlow& f) { return f.home.largestLeadAt.period; }, 1},
        {"... at 7", [](const GameFlow& f) { return f.home.largestLeadAt.homeScore; }, 7},
        {"visitors' largest lead 2 at 7-9", [](const GameFlow& f) { return f.visitor.largestLead; },
         2},
        {"home run 2+2+1 from 4-3 to 7-3", [](const GameFlow& f) { return f.home.longestRun; }, 5},
        {"visitors' run 3+1+2 from 7-6 to 7-9",
         [](const GameFlow& f) { return f.visitor.longestRun; }, 6},
        {"... ending in Q3", [](const GameFlow& f) { return f.visitor.longestRunEnd.period; }, 2},
        {"second-chance putback and its free throw",
         [](const GameFlow& f) { return f.home.secondChancePoints; }, 3},
        {"no second chance after a defensive rebound",
         [](const GameFlow& f) { return f.visitor.secondChancePoints; }, 0},
        {"points off the steal", [](const GameFlow& f) { return f.home.pointsOffTurnovers; }, 2},
        {"home paint: two lane twos, not the mid-range two",
         [](const GameFlow& f) { return f.home.paintPoints; }, 4},
        {"visitors' paint", [](const GameFlow& f) { return f.visitor.paintPoints; }, 2},
        {"the corner three in OT1", [](const GameFlow& f) { return f.home.points[4]; }, 3},
        {"home Q1", [](const GameFlow& f) { return f.home.points[0]; }, 4},
        {"home Q2", [](const GameFlow& f) { return f.home.points[1]; }, 3},
        {"visitors Q3", [](const GameFlow& f) { return f.visitor.points[2]; }, 3},
        {"home total", [](const GameFlow& f) { return f.home.totalPoints; }, 10},
        {"visitors' total", [](const GameFlow& f) { return f.visitor.totalPoints; }, 9},
        {"visitors' team fouls in Q2", [](const GameFlow& f) { return f.visitor.fouls[1]; }, 1},
        {"visitors' time outs in Q2", [](const GameFlow& f) { return f.visitor.timeOuts[1]; }, 1},
        {"no home time outs", [](const GameFlow& f) { return f.home.timeOuts[1]; }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.figure(flow), c.expected) << c.what;
    }
}

TEST_F(PlayByPlayTest, FigureLinesSayEstimatedOnlyForTheOrderDependentFigures) {
    for (GameEvent& e : game.homeEvents) {
        e.order = event_order::kUnknown;
    }
    const PlayByPlay estimated(game);
    const GameFlow f = game_flow::of(estimated, ThreePointArc::kCollege);
    EXPECT_TRUE(f.estimated);
    const std::vector<std::string> lines = game_flow::figureLines(f, game);
    EXPECT_EQ(lines[0].substr(0, 14), "Lead changes: ");
    EXPECT_NE(lines[0].find("(estimated)"), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("paint") == std::string::npos,
                  line.find("(estimated)") != std::string::npos)
            << line;
    }
    EXPECT_EQ(game_flow::figureLines(flow, game)[2], "Harbor Hawks largest lead: 4 (Q2, 7-3)");
}

TEST(PlayText, PeriodLabelsAndLineScoreColumns) {
    EXPECT_EQ(play_text::periodLabel(0, false), "Q1");
    EXPECT_EQ(play_text::periodLabel(3, false), "Q4");
    EXPECT_EQ(play_text::periodLabel(2, true), "H2");
    EXPECT_EQ(play_text::periodLabel(1, true), "H1");
    EXPECT_EQ(play_text::periodLabel(5, true), "OT2");
    Game halves = liveGame(true);
    halves.homeEvents.resize(2);
    halves.homeEvents[0].type = kFoul;
    halves.homeEvents[0].period = 3;  // an odd index in halves counts in its half
    halves.homeEvents[1].type = kFoul;
    halves.homeEvents[1].period = 30000;  // far overtimes share the last column
    const PlayByPlay pbp(halves);
    const GameFlow flow = game_flow::of(pbp, ThreePointArc::kNone);
    ASSERT_EQ(flow.columns.size(), 12u);
    EXPECT_EQ(flow.home.fouls[1], 1);
    EXPECT_EQ(flow.home.fouls.back(), 1);
    EXPECT_EQ(game_flow::columnLabel(flow, 1, true), "2");
    EXPECT_EQ(game_flow::columnLabel(flow, 2, true), "OT1");
    EXPECT_EQ(game_flow::columnLabel(flow, 11, true), "OT");
}

}  // namespace
