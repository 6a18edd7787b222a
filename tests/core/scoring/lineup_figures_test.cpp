#include "core/scoring/lineup_figures.h"

#include "core/records/event_order.h"
#include "core/records/period.h"
#include "core/scoring/event_history.h"
#include "core/scoring/rules_engine.h"
#include "support/live_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// A game whose rosters put the named players on the given final floor (slot = position in
// the list, 1-based); the others sit on the bench.
Game gameWithFloors(const std::vector<std::string>& homeRoster,
                    const std::vector<std::string>& homeFloor,
                    const std::vector<std::string>& visitorRoster,
                    const std::vector<std::string>& visitorFloor) {
    Game game;
    auto fill = [](Team& team, const std::vector<std::string>& roster,
                   const std::vector<std::string>& floor) {
        for (const std::string& name : roster) {
            Player p;
            p.name = name;
            const auto at = std::find(floor.begin(), floor.end(), name);
            p.floorSlot = at == floor.end() ? 0 : static_cast<std::int16_t>(at - floor.begin() + 1);
            team.roster.append(p);
        }
    };
    fill(game.homeTeam, homeRoster, homeFloor);
    fill(game.visitorTeam, visitorRoster, visitorFloor);
    return game;
}

const OnFloorFigures& playerNamed(const GameLineupFigures& f, const std::string& name) {
    return *std::find_if(f.players.begin(), f.players.end(),
                         [&](const OnFloorFigures& p) { return p.name == name; });
}

TEST(LineupFigures, AHandMadeGameGivesTheFiguresWorkedOutByHand) {
    // Quarters of 10 s and an overtime of 5 s, in tenths.
    const PeriodLengths lengths{100, 100, 100, 100, 50};
    // H6 comes in for H5 at a dead ball after the first basket and goes back out between two
    // free throws; the game goes to overtime.
    Game game = gameWithFloors({"H1", "H2", "H3", "H4", "H5", "H6"}, {"H1", "H2", "H3", "H4", "H5"},
                               {"V1", "V2", "V3", "V4", "V5"}, {"V1", "V2", "V3", "V4", "V5"});
    game.currentPeriod = 4;
    const std::vector<TimelineEvent> timeline{
        {Side::Home, 1, 0, 2, 90}, {Side::Visitor, 2, 0, 3, 60}, {Side::Home, 3, 0, 1, 40},
        {Side::Home, 4, 0, 1, 40}, {Side::Home, 5, 0, 0, 20},    {Side::Visitor, 6, 4, 2, 30},
    };
    LineupRecord record;
    record.clock = {true, false, 0, 50};
    record.substitutions = {{Side::Home, 5, "H5", "H6", 1, 0, 90},
                            {Side::Home, 5, "H6", "H5", 3, 0, 40}};
    const GameLineupFigures f = lineupFigures(game, timeline, record, lengths);
    ASSERT_TRUE(f.minutesKnown);
    const struct {
        const char* name;
        int tenths;
        int pointsFor;
        int pointsAgainst;
    } expected[] = {
        {"H1", 450, 4, 5}, {"H4", 450, 4, 5}, {"H5", 400, 3, 2},
        {"H6", 50, 1, 3},  {"V1", 450, 5, 4}, {"V5", 450, 5, 4},
    };
    for (const auto& e : expected) {
        const OnFloorFigures& p = playerNamed(f, e.name);
        EXPECT_EQ(p.tenths, e.tenths) << e.name;
        EXPECT_EQ(p.pointsFor, e.pointsFor) << e.name;
        EXPECT_EQ(p.pointsAgainst, e.pointsAgainst) << e.name;
    }
    const std::vector<LineupFigures> home = topLineups(f, Side::Home, false);
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0].players, (std::vector<std::string>{"H1", "H2", "H3", "H4", "H5"}));
    EXPECT_EQ(home[0].tenths, 400);
    EXPECT_EQ(home[0].plusMinus(), +1);
    EXPECT_EQ(home[1].tenths, 50);
    EXPECT_EQ(home[1].plusMinus(), -2);
}

TEST(LineupFigures, WithoutTheClockMinutesAreNotKnownButPlusMinusIs) {
    const Game game = gameWithFloors({"H1", "H2"}, {"H2"}, {"V1"}, {"V1"});
    LineupRecord record;  // clock never started
    record.substitutions = {{Side::Home, 1, "H1", "H2", 1, 0, -1}};
    const std::vector<TimelineEvent> timeline{{Side::Home, 1, 0, 3, -1},
                                              {Side::Visitor, 2, 0, 2, -1}};
    const GameLineupFigures f = lineupFigures(game, timeline, record, {100});
    EXPECT_FALSE(f.minutesKnown);
    EXPECT_FALSE(playerNamed(f, "H1").tenths.has_value());
    EXPECT_EQ(playerNamed(f, "H1").plusMinus(), +3);
    EXPECT_EQ(playerNamed(f, "H2").plusMinus(), -2);
    EXPECT_EQ(playerNamed(f, "V1").plusMinus(), -1);
}

// Random games of random events and substitutions, the clock run throughout: the sums that
// must hold whatever happened.
TEST(LineupFigures, InvariantsHoldOnRandomGames) {
    std::mt19937 random(20270103);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> names[2];
        std::vector<std::string> floor[2], bench[2];
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < 10; ++i) {
                std::string name(1, s == 0 ? 'H' : 'V');
                name += std::to_string(i);
                names[s].push_back(name);
            }
            floor[s].assign(names[s].begin(), names[s].begin() + 5);
            bench[s].assign(names[s].begin() + 5, names[s].end());
        }
        const int periods = 4 + static_cast<int>(random() % 3);
        const PeriodLengths lengths(static_cast<std::size_t>(periods), 4800);
        LineupRecord record;
        record.clock = {true, false, 0, 4800};
        std::vector<TimelineEvent> timeline;
        int score[2] = {0, 0};
        std::uint16_t order = 0;
        for (int period = 0; period < periods; ++period) {
            int clock = 4800;
            const int steps = static_cast<int>(random() % 40);
            for (int step = 0; step < steps; ++step) {
                clock = std::max(0, clock - static_cast<int>(random() % 300));
                const int s = static_cast<int>(random() % 2);
                if (random() % 4 == 0) {
                    const auto slot = random() % 5;
                    const auto pick = random() % 5;
                    record.substitutions.push_back({s == 0 ? Side::Home : Side::Visitor,
                                                    static_cast<int>(slot) + 1, floor[s][slot],
                                                    bench[s][pick], order, period, clock});
                    std::swap(floor[s][slot], bench[s][pick]);
                } else {
                    const int points = static_cast<int>(random() % 4);
                    score[s] += points;
                    timeline.push_back(
                        {s == 0 ? Side::Home : Side::Visitor, ++order, period, points, clock});
                }
            }
        }
        Game game = gameWithFloors(names[0], floor[0], names[1], floor[1]);
        game.currentPeriod = static_cast<std::int16_t>(periods - 1);
        const GameLineupFigures f = lineupFigures(game, timeline, record, lengths);
        ASSERT_TRUE(f.minutesKnown);
        for (int s = 0; s < 2; ++s) {
            const Side side = s == 0 ? Side::Home : Side::Visitor;
            int plusMinus = 0, tenths = 0, lineupTenths = 0;
            for (const OnFloorFigures& p : f.players) {
                if (p.side == side) {
                    plusMinus += p.plusMinus();
                    tenths += *p.tenths;
                }
            }
            for (const LineupFigures& l : f.lineups) {
                if (l.side == side) {
                    lineupTenths += *l.tenths;
                }
            }
            EXPECT_EQ(plusMinus, 5 * (score[s] - score[1 - s])) << round;
            EXPECT_EQ(tenths, 5 * 4800 * periods) << round;
            EXPECT_EQ(lineupTenths, 4800 * periods) << round;
        }
    }
}

}  // namespace

namespace {

// A game played through the event history as the scoring screen records it: substitutions at
// a dead ball, two in a row, one between free throws, a foul-out and its replacement, one
// undone, one in overtime. The clock is kept in one-minute periods.
class LineupGame : public ::testing::Test {
protected:
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;
    ClockSettings settings;

    LineupGame() {
        rules.foulOutAfter = 1;
        settings.quarterMinutes = 1;
        settings.overtimeMinutes = 1;
        game.lineups.clock = {true, false, 600, 600};
    }
    void at(int tenths) { game.lineups.clock.remainingTenths = tenths; }
    void score(Side side, const char* name, std::int16_t result) {
        GameEvent e;
        e.player = *game.team(side).roster.findByName(name);
        e.type = event_type::kShot;
        e.shotResult = result;
        ASSERT_TRUE(history.recordUndoable(game, side, e, true));
    }
    void foul(Side side, const char* name) {
        GameEvent e;
        e.player = *game.team(side).roster.findByName(name);
        e.type = event_type::kFoul;
        e.foulKind = foul_kind::kDefensive;
        ASSERT_TRUE(history.recordUndoable(game, side, e, true));
    }
    void sub(Side side, int slot, const char* in) {
        for (const std::string& label : rules_engine::benchLabels(game, rules, side)) {
            if (label.ends_with(std::string("-") + in)) {
                ASSERT_TRUE(history.substitute(game, rules, side, slot, label)) << in;
                return;
            }
        }
        FAIL() << in << " is not on the bench";
    }
};

TEST_F(LineupGame, EveryKindOfSubstitutionGivesTheFiguresWorkedOutByHand) {
    at(550);
    score(Side::Home, "H1", shot_result::kTwoPointMade);
    sub(Side::Home, 5, "H6");  // at the dead ball after the basket
    at(500);
    score(Side::Visitor, "V1", shot_result::kThreePointMade);
    at(450);
    sub(Side::Visitor, 1, "V6");  // two in a row
    sub(Side::Visitor, 2, "V7");
    at(400);
    score(Side::Home, "H2", shot_result::kFreeThrowMade);
    sub(Side::Home, 3, "H7");  // between the free throws
    score(Side::Home, "H2", shot_result::kFreeThrowMade);
    at(300);
    foul(Side::Home, "H4");  // fouls out at once
    sub(Side::Home, 4, "H3");
    at(250);
    sub(Side::Visitor, 3, "V1");
    ASSERT_TRUE(history.undo(game).has_value());  // taken back
    EXPECT_EQ(game.visitorTeam.roster.findByName("V3")->floorSlot, 3);
    at(200);
    score(Side::Visitor, "V3", shot_result::kTwoPointMade);
    for (int i = 0; i < 4; ++i) {
        rules_engine::nextPeriod(game);
    }
    ASSERT_EQ(game.currentPeriod, period::kFirstOvertime);
    at(500);
    sub(Side::Home, 1, "H5");  // in overtime
    at(100);
    score(Side::Home, "H5", shot_result::kThreePointMade);
    at(0);

    EXPECT_EQ(game.lineups.substitutions.size(), 6u);
    const GameLineupFigures f = lineupFigures(game, settings);
    ASSERT_TRUE(f.known);
    ASSERT_TRUE(f.minutesKnown);
    const struct {
        const char* name;
        int tenths;
        int plusMinus;
    } expected[] = {
        {"H1", 2500, -1}, {"H2", 3000, +2}, {"H3", 2900, +1}, {"H4", 300, +1},
        {"H5", 550, +5},  {"H6", 2950, 0},  {"H7", 2800, +2}, {"V1", 150, +1},
        {"V2", 150, +1},  {"V3", 3000, -2}, {"V6", 2850, -3},
    };
    for (const auto& e : expected) {
        const OnFloorFigures& p = playerNamed(f, e.name);
        EXPECT_EQ(p.tenths, e.tenths) << e.name;
        EXPECT_EQ(p.plusMinus(), e.plusMinus) << e.name;
    }
}

TEST_F(LineupGame, UndoAndRedoTakeASubstitutionBackAndPutItBack) {
    sub(Side::Home, 2, "H6");
    const std::optional<RecordedEvent> undone = history.undo(game);
    ASSERT_TRUE(undone && undone->substitution);
    EXPECT_EQ(game.homeTeam.roster.findByName("H2")->floorSlot, 2);
    EXPECT_EQ(game.homeTeam.roster.findByName("H6")->floorSlot, 0);
    EXPECT_TRUE(game.lineups.substitutions.empty());
    ASSERT_TRUE(history.redo(game).has_value());
    EXPECT_EQ(game.homeTeam.roster.findByName("H6")->floorSlot, 2);
    ASSERT_EQ(game.lineups.substitutions.size(), 1u);
    EXPECT_EQ(game.lineups.substitutions[0].out, "H2");
}

TEST_F(LineupGame, RenamesAndInsertedEventsKeepTheRecordTrue) {
    at(580);
    score(Side::Home, "H1", shot_result::kTwoPointMade);
    sub(Side::Home, 2, "H6");
    score(Side::Home, "H1", shot_result::kTwoPointMade);
    ASSERT_EQ(game.lineups.substitutions[0].afterOrder, 1);
    EXPECT_EQ(game.lineups.substitutions[0].clockTenths, 580);
    EXPECT_EQ(game.homeEvents[0].clock, 581);  // tenths left + 1
    // A forgotten event put in before the first one moves the substitution along.
    GameEvent forgotten;
    forgotten.type = event_type::kRebound;
    forgotten.player = *game.homeTeam.roster.findByName("H3");
    event_order::insert(game, Side::Home, forgotten, 0);
    EXPECT_EQ(game.lineups.substitutions[0].afterOrder, 2);
    Player renamed = *game.homeTeam.roster.findByName("H6");
    const Player before = renamed;
    renamed.name = "Hal Six";
    game.renamePlayer(Side::Home, before, renamed);
    EXPECT_EQ(game.lineups.substitutions[0].in, "Hal Six");
    EXPECT_EQ(playerNamed(lineupFigures(game, settings), "Hal Six").pointsFor, 2);
}

TEST(LineupFigures, AnOldGameWithoutOrderOrRecordIsNotKnown) {
    Game game = liveGame();
    GameEvent e;
    e.type = event_type::kShot;
    e.shotResult = shot_result::kTwoPointMade;
    e.player = game.homeTeam.roster.players[0];
    game.homeEvents.push_back(e);  // order 0: recorded before the order was kept
    EXPECT_FALSE(lineupFigures(game, ClockSettings{}).known);
    game.homeEvents[0].order = 1;
    EXPECT_TRUE(lineupFigures(game, ClockSettings{}).known);
}

}  // namespace
