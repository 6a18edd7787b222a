// The shipped sample files are fixtures too: they must load, start a game and look like a
// real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/records/game.h"
#include "core/teams/lineup_check.h"
#include "desktop/pictures/bitmap_ids.h"

namespace {

const std::string kDir = HOOPSY_SAMPLES_DIR;

void expectFullTeam(const Team& team, const char* logo) {
    EXPECT_EQ(team.logoFile, logo);
    EXPECT_GE(team.roster.playerCount(), 10);
    EXPECT_EQ(lineup_check::checkLineup(team.roster), lineup_check::Fault::None);
    std::set<std::string> names;
    std::set<int> numbers;
    for (const Player& p : team.roster.players) {
        names.insert(p.name.str());
        numbers.insert(p.number);
        EXPECT_FALSE(p.name.empty());
        EXPECT_LE(p.name.size(), 20u);
        EXPECT_GE(p.position, position::kGuard);
        EXPECT_LE(p.position, position::kForward);
    }
    EXPECT_EQ(names.size(), team.roster.players.size());
    EXPECT_EQ(numbers.size(), team.roster.players.size());
}

TEST(SampleFiles, TeamsHaveFullRostersAndLineups) {
    Team corvane;
    Team other;
    ASSERT_TRUE(corvane.load(kDir + "/corvane.tem"));
    ASSERT_TRUE(other.load(kDir + "/sampteam.tem"));
    expectFullTeam(corvane, "logoone.bmp");
    expectFullTeam(other, "logotwo.bmp");
    auto hasDoubleZero = [](const Team& t) {
        return std::any_of(t.roster.players.begin(), t.roster.players.end(),
                           [](const Player& p) { return p.number == kNumberDoubleZero; });
    };
    EXPECT_TRUE(hasDoubleZero(corvane) || hasDoubleZero(other));
}

TEST(SampleFiles, GameIsACompleteFourQuarterGame) {
    Game game;
    ASSERT_TRUE(game.load(kDir + "/sample.gam"));
    EXPECT_EQ(game.header.homeTeamName, game.homeTeam.teamName);
    EXPECT_EQ(game.header.visitorTeamName, game.visitorTeam.teamName);
    EXPECT_EQ(game.usesHalves, 0);
    std::size_t events = game.homeEvents.size() + game.visitorEvents.size();
    EXPECT_GE(events, 200u);
    EXPECT_LE(events, 600u);
    for (Side side : {Side::Home, Side::Visitor}) {
        std::set<int> periods;
        int score = scoreOf(game.events(side));
        EXPECT_GE(score, 45);
        EXPECT_LE(score, 120);
        for (const GameEvent& e : game.events(side)) {
            periods.insert(e.period);
            if (e.type == event_type::kShot && e.shotResult != shot_result::kFreeThrowMade &&
                e.shotResult != shot_result::kFreeThrowMissed) {
                EXPECT_GE(e.shotX, 0);
                EXPECT_LT(e.shotX, court_picture::kWidth);
                EXPECT_GT(e.shotY, court_picture::kBasketY);
                EXPECT_LT(e.shotY, court_picture::kHeight / 2);  // the basket's half
            }
        }
        EXPECT_EQ(periods, (std::set<int>{0, 1, 2, 3}));
    }
    EXPECT_NE(scoreOf(game.homeEvents), scoreOf(game.visitorEvents));
}

}  // namespace
