#include "core/scoring/lineup_figures.h"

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
