#pragma once

#include <stdexcept>
#include <string>

#include "core/records/clock_time.h"
#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/records/period.h"
#include "core/scoring/event_history.h"
#include "core/scoring/rules_engine.h"
#include "support/live_game.h"

// The live game played through the event history as the scoring screen records it, the clock
// kept in one-minute quarters and the game at the end of the fourth:
//   0:50  H1 makes a two; at the dead ball H6 comes in for H5 (slot 5)
//   0:30  V1 makes a three
// so H1..H4 are on the floor 4:00 at -1, H5 0:10 at +2, H6 3:50 at -3, V1..V5 4:00 at +1;
// the home lineups are H1-H4 with H6 (3:50, 0-3) and H1-H5 (0:10, 2-0).
namespace substituted_game {

constexpr int kQuarterTenths = game_clock::kTenthsPerMinute;

// Records into a game as the scoring screen does; a step that is refused throws.
class Scorer {
public:
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;

    Scorer() {
        game.lineups.clock = {true, false, kQuarterTenths, kQuarterTenths};
        game.lineups.regulationTenths = kQuarterTenths;
        game.lineups.overtimeTenths = kQuarterTenths;
    }
    void at(int tenths) { game.lineups.clock.remainingTenths = tenths; }
    void score(Side side, const char* name, std::int16_t result) {
        GameEvent e;
        e.player = *game.team(side).roster.findByName(name);
        e.type = event_type::kShot;
        e.shotResult = result;
        record(side, e);
    }
    void foul(Side side, const char* name) {
        GameEvent e;
        e.player = *game.team(side).roster.findByName(name);
        e.type = event_type::kFoul;
        e.foulKind = foul_kind::kDefensive;
        record(side, e);
    }
    void sub(Side side, int slot, const char* in) {
        for (const std::string& label : rules_engine::benchLabels(game, rules, side)) {
            if (label.ends_with(std::string("-") + in)) {
                must(history.substitute(game, rules, side, slot, label), "substitute");
                return;
            }
        }
        must(false, "find the player on the bench");
    }
    void nextPeriods(int count) {
        for (int i = 0; i < count; ++i) {
            rules_engine::nextPeriod(game);
        }
    }

private:
    void record(Side side, const GameEvent& e) {
        must(history.recordUndoable(game, side, e, true), "record an event");
    }
    static void must(bool done, const char* what) {
        if (!done) {
            throw std::logic_error(std::string("could not ") + what);
        }
    }
};

inline Game played() {
    Scorer p;
    p.at(500);
    p.score(Side::Home, "H1", shot_result::kTwoPointMade);
    p.sub(Side::Home, 5, "H6");
    p.at(300);
    p.score(Side::Visitor, "V1", shot_result::kThreePointMade);
    p.nextPeriods(period::kFourthQuarter);
    p.at(0);
    p.game.recomputeScores();
    return p.game;
}

// The same game as one recorded before substitutions and the order were kept: no record, no
// order, no clock stamps.
inline Game old() {
    Game game = played();
    game.lineups = {};
    for (Side side : {Side::Home, Side::Visitor}) {
        for (GameEvent& e : game.events(side)) {
            e.order = 0;
            e.clock = 0;
        }
    }
    return game;
}

}  // namespace substituted_game
