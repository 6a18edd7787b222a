#include "sample_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "core/records/period.h"
#include "core/scoring/rules_engine.h"
#include "sample_teams.h"

namespace sample_game {
namespace {

constexpr std::uint32_t kSeed = 19970214;
constexpr int kQuarters = 4;
// Counted per team: playPeriod doubles it, so a quarter has 36 possessions in all.
constexpr int kPossessionsPerQuarter = 18;
constexpr int kPossessionsPerOvertime = 8;
constexpr int kMaxOffensiveRebounds = 2;

// Court picture scale: the whole court of 94 x 50 feet drawn 199 x 118 pixels, basket at
// (57, 3) at the top.
constexpr double kPixelsPerFootAcross = 118.0 / 50.0;
// The two scales differ, about 2.12 pixels a foot along the court against 2.36 across, so x and y
// must be converted separately.
constexpr double kPixelsPerFootAlong = 199.0 / 94.0;
constexpr int kBasketX = 57;
constexpr int kBasketY = 3;
constexpr int kCourtWidth = 118;
constexpr int kHalfCourtY = 99;

// Percentages of the possession outcomes and the shooting.
constexpr int kTurnoverChance = 13;
// This is rolled only when there was no turnover, so it applies to 9 percent of the remaining 87,
// or about 7.8 percent of possessions.
constexpr int kShootingFoulChance = 9;
constexpr int kReachFoulChance = 7;
constexpr int kStealChance = 55;
constexpr int kThreeChanceGuard = 42;
constexpr int kThreeChanceOther = 18;
constexpr int kThreeMade = 35;
constexpr int kFreeThrowMade = 73;
constexpr int kAssistChance = 58;
constexpr int kOffensiveReboundChance = 27;
constexpr int kBlockChance = 9;
constexpr int kTimeOutChance = 4;

// Distances are in feet from the basket, and a shot may fall on either limit.
struct ShotRange {
    double nearFeet;
    double farFeet;
    int madePercent;
};
constexpr ShotRange kLayup{1.0, 4.0, 60};
constexpr ShotRange kShort{5.0, 12.0, 44};
constexpr ShotRange kMidRange{13.0, 19.0, 39};
constexpr ShotRange kThree{21.0, 25.0, kThreeMade};

class Simulation {
public:
    Simulation(Game& game, const LeagueRules& rules) : game_(game), rules_(rules), random_(kSeed) {}

    void playGame() {
        jumpBall();
        // playPeriod flips this after each possession and plays an even number of them, so Home
        // has the ball first in every period.
        Side offense = Side::Home;
        for (int quarter = 0; quarter < kQuarters; ++quarter) {
            if (quarter > 0) {
                rules_engine::nextPeriod(game_);
                rotate(quarter);
            }
            playPeriod(kPossessionsPerQuarter, offense);
        }
        // Overtimes are added until the scores differ, so the game cannot end in a tie.
        while (game_.homeScore == game_.visitorScore) {
            rules_engine::nextPeriod(game_);
            playPeriod(kPossessionsPerOvertime, offense);
        }
    }

private:
    // The remainder is 0 to 99, so 13 percent means 0 to 12. The standard fixes the raw output of
    // std::mt19937 but not that of its distributions, so plain remainders give the same game with
    // each library.
    bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
    // Returns 0 to count - 1; count must be above 0.
    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    // Dividing by 999 lets both ends come up: between(1, 4) with a remainder of 333 gives 2.
    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(random_() % 1000) / 999.0;
    }

    // The lookup result is dereferenced untested, so the slot must be occupied.
    const Player& floorPlayer(Side side, int slot) {
        return *rules_engine::playerInSlot(game_, side, slot);
    }
    // Floor slots count from 1, as 0 marks a player on the bench.
    const Player& anyFloorPlayer(Side side) { return floorPlayer(side, 1 + pick(kFloorSlots)); }
    // Bigs rebound and block more often than guards.
    const Player& bigFloorPlayer(Side side) {
        // Each entry is one chance in eight, so slots 3, 4 and 5 come up 25 percent of the time
        // each and slots 1 and 2 12.5 percent.
        static constexpr int kSlots[] = {3, 3, 4, 5, 4, 5, 1, 2};
        return floorPlayer(side, kSlots[pick(std::size(kSlots))]);
    }

    void record(Side side, const Player& player, std::int16_t type, std::int16_t kind = 0) {
        GameEvent e;
        e.player = player;
        e.type = type;
        setEventKind(e, kind);
        rules_engine::appendEvent(game_, side, e, true);
    }

    void jumpBall() { record(Side::Home, floorPlayer(Side::Home, 3), event_type::kJumpBall); }

    void playPeriod(int possessions, Side& offense) {
        for (int i = 0; i < 2 * possessions; ++i) {
            // It is the side without the ball that asks, before the possession begins.
            if (chance(kTimeOutChance)) {
                rules_engine::requestTimeOut(game_, rules_, otherSide(offense));
            }
            possession(offense);
            offense = otherSide(offense);
        }
    }

    // Tries the outcomes in order. A turnover or a shooting foul ends the possession, while a
    // reaching foul lets it go on to the shots.
    void possession(Side offense) {
        const Side defense = otherSide(offense);
        if (chance(kTurnoverChance)) {
            // pick leaves out its upper bound, so the added 1 makes the kinds run from 1 to
            // kOther.
            record(offense, anyFloorPlayer(offense), event_type::kTurnover,
                   static_cast<std::int16_t>(1 + pick(turnover_kind::kOther)));
            if (chance(kStealChance)) {
                record(defense, anyFloorPlayer(defense), event_type::kSteal);
            }
            return;
        }
        if (chance(kReachFoulChance)) {
            foul(defense, anyFloorPlayer(defense), foul_kind::kDefensive);
        }
        if (chance(kShootingFoulChance)) {
            // Held as a copy, so the free throws go to the same player whatever the foul and a
            // substitution change in the game.
            const Player shooter = anyFloorPlayer(offense);
            foul(defense, anyFloorPlayer(defense), foul_kind::kDefensive);
            freeThrows(offense, shooter, 2);
            return;
        }
        for (int attempt = 0; attempt <= kMaxOffensiveRebounds; ++attempt) {
            if (fieldGoal(offense)) {
                return;
            }
            // On the third attempt the && stops before chance, so no number is drawn, the defence
            // takes the rebound and the possession ends.
            bool offensiveBoard =
                attempt < kMaxOffensiveRebounds && chance(kOffensiveReboundChance);
            Side rebounder = offensiveBoard ? offense : defense;
            record(rebounder, bigFloorPlayer(rebounder), event_type::kRebound,
                   offensiveBoard ? rebound_kind::kOffensive : rebound_kind::kDefensive);
            if (!offensiveBoard) {
                return;
            }
        }
    }

    // True when the shot went in.
    bool fieldGoal(Side offense) {
        const Player shooter = anyFloorPlayer(offense);
        bool guard = shooter.position == position::kGuard;
        bool three = chance(guard ? kThreeChanceGuard : kThreeChanceOther);
        const ShotRange& range = three ? kThree : shortRange();
        bool made = chance(range.madePercent);
        GameEvent shot;
        shot.player = shooter;
        shot.type = event_type::kShot;
        shot.shotResult =
            three ? (made ? shot_result::kThreePointMade : shot_result::kThreePointMissed)
                  : (made ? shot_result::kTwoPointMade : shot_result::kTwoPointMissed);
        placeShot(shot, range);
        rules_engine::appendEvent(game_, offense, shot, true);
        if (made) {
            if (chance(kAssistChance)) {
                record(offense, teammateOf(offense, shooter), event_type::kAssist);
            }
        } else if (!three && chance(kBlockChance)) {
            record(otherSide(offense), bigFloorPlayer(otherSide(offense)),
                   event_type::kBlockedShot);
        }
        return made;
    }

    const ShotRange& shortRange() {
        int r = pick(100);
        // 0 to 44 is a lay-up, 45 to 74 a short shot and 75 to 99 mid-range, or 45, 30 and 25
        // percent.
        return r < 45 ? kLayup : r < 75 ? kShort : kMidRange;
    }

    // A spot at the chosen distance from the basket, anywhere in front of it.
    void placeShot(GameEvent& shot, const ShotRange& range) {
        double feet = between(range.nearFeet, range.farFeet);
        // The angle sweeps from one side of the basket to the other; the margin of 0.05 at both
        // ends keeps the sine above 0, so the spot lies in front.
        double angle = between(0.05, std::numbers::pi - 0.05);
        int x =
            kBasketX + static_cast<int>(std::lround(feet * std::cos(angle) * kPixelsPerFootAcross));
        // Ten feet straight out adds 10 * 199 / 94, or 21 pixels, giving y = 24.
        int y =
            kBasketY + static_cast<int>(std::lround(feet * std::sin(angle) * kPixelsPerFootAlong));
        // Keeps the spot inside x 2 to 115 and y 4 to 98. A three from 25 feet at angle 0.05 comes
        // to x = 57 + 59 = 116 and is pulled back to 115.
        shot.shotX = static_cast<std::int16_t>(std::clamp(x, 2, kCourtWidth - 3));
        shot.shotY = static_cast<std::int16_t>(std::clamp(y, kBasketY + 1, kHalfCourtY - 1));
    }

    const Player& teammateOf(Side side, const Player& shooter) {
        // Draws again until the name differs; the loop ends only if someone else on the floor has
        // another name.
        for (;;) {
            const Player& mate = anyFloorPlayer(side);
            if (mate.name != shooter.name) {
                return mate;
            }
        }
    }

    void freeThrows(Side side, const Player& shooter, int count) {
        for (int i = 0; i < count; ++i) {
            GameEvent shot;
            shot.player = shooter;
            shot.type = event_type::kShot;
            shot.shotResult = chance(kFreeThrowMade) ? shot_result::kFreeThrowMade
                                                     : shot_result::kFreeThrowMissed;
            rules_engine::appendEvent(game_, side, shot, true);
        }
    }

    void foul(Side side, const Player& fouler, std::int16_t kind) {
        // The copy keeps the name and slot as they were, since fouler may refer to a player in the
        // game that is being changed.
        const Player player = fouler;
        record(side, player, event_type::kFoul, kind);
        // Checked after recording, so that this foul counts too.
        if (rules_engine::hasFouledOut(game_, rules_, side, player.name)) {
            replace(side, player.floorSlot, false);
        }
    }

    // Sends in a bench player who has not fouled out; with reservesOnly, never a starter, so
    // the starters can all come back after half time.
    void replace(Side side, int slot, bool reservesOnly, int skip = 0) {
        std::vector<std::string> bench = rules_engine::benchLabels(game_, rules_, side);
        const Team& starters = side == Side::Home ? homeStarters_ : visitorStarters_;
        for (std::size_t i = 0; i < bench.size(); ++i) {
            // Starts at skip and wraps round: with 7 labels and skip 2 the order is 2 to 6, then 0
            // and 1. If the bench is empty or no substitution is accepted, the slot stays as it
            // is.
            const std::string& label = bench[(i + static_cast<std::size_t>(skip)) % bench.size()];
            // A starter is recognised by the slot in the unchanged team, because a starter who is
            // resting has slot 0 in game_.
            const Player* original = starters.roster.findByName(rules_engine::nameFromLabel(label));
            if (reservesOnly && original != nullptr && original->floorSlot != 0) {
                continue;
            }
            if (rules_engine::substitute(game_, rules_, side, slot, label)) {
                return;
            }
        }
    }

    // The second unit plays part of the second and fourth quarters; the starters come back
    // after half time.
    void rotate(int quarter) {
        // Indexed by quarter from 0, with 0 for no change: slots 1 and 4 are relieved for the
        // second quarter, 2 and 5 for the fourth.
        static constexpr int kSlotsOut[kQuarters][2] = {{0, 0}, {1, 4}, {0, 0}, {2, 5}};
        for (Side side : {Side::Home, Side::Visitor}) {
            if (quarter == period::kThirdQuarter) {
                restoreStarters(side);
                continue;
            }
            for (int slot : kSlotsOut[quarter]) {
                if (slot != 0) {
                    replace(side, slot, true, pick(3));
                }
            }
        }
    }

    // Matches starters by name and returns each to the slot held at the start. Those who have
    // fouled out or are still on the floor are passed over.
    void restoreStarters(Side side) {
        const Team& original = side == Side::Home ? homeStarters_ : visitorStarters_;
        for (const Player& starter : original.roster.players) {
            if (starter.floorSlot == 0 ||
                rules_engine::hasFouledOut(game_, rules_, side, starter.name)) {
                continue;
            }
            Player* now = game_.team(side).roster.findByName(starter.name);
            if (now != nullptr && now->floorSlot == 0) {
                rules_engine::substitute(game_, rules_, side, starter.floorSlot,
                                         rules_engine::benchLabel(game_, rules_, side, *now));
            }
        }
    }

    Game& game_;
    const LeagueRules& rules_;
    std::mt19937 random_;
    // These stay as they were at the start while the rosters in game_ change. They must be the
    // same teams that play puts into the game, or the lookups by name find nobody.
    Team homeStarters_ = sample_teams::corvane();
    Team visitorStarters_ = sample_teams::sampleTeam();
};

// Copies the team names, so the teams must be set first.
void fillHeader(Game& game) {
    GameHeader& h = game.header;
    h.court = "Corvane Fieldhouse";
    h.referee1 = "Walt Kimura";
    h.referee2 = "Gloria Estrada";
    h.referee3 = "Bud Hennessey";
    // Built, not assigned from a one-character literal: that assign trips GCC 12 at -O3
    // (-Wrestrict, a known false positive).
    h.referee4 = std::string(1, ' ');
    h.homeTeamName = game.homeTeam.teamName;
    h.visitorTeamName = game.visitorTeam.teamName;
    h.month = 1;
    h.day = 17;
    h.year = 2026;
    h.hour = 19;
    h.minute = 30;
    h.season = 26;
}

}  // namespace

Game play(const LeagueRules& rules) {
    Game game(rules.usesHalves);
    game.homeTeam = sample_teams::corvane();
    game.homeTeam.fileName = sample_teams::kHomeFile;
    game.visitorTeam = sample_teams::sampleTeam();
    game.visitorTeam.fileName = sample_teams::kVisitorFile;
    game.isNew = false;
    fillHeader(game);
    Simulation(game, rules).playGame();
    return game;
}

}  // namespace sample_game
