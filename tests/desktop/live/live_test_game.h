#pragma once

#include <memory>

#include "core/live/live_entries.h"
#include "core/live/live_game_json.h"
#include "core/live/live_snapshot.h"
#include "core/records/event_codes.h"
#include "core/records/league_rules.h"
#include "core/scoring/rules_engine.h"
#include "support/live_game.h"

// The scripted game of the live page's tests: events recorded through the rules engine as the
// scoring screen records them, each change made into a snapshot as the shell makes it.
struct LiveTestGame {
    Game game = liveGame();
    LeagueRules rules;
    std::shared_ptr<const LiveSnapshot> snapshot;

    const Player& floor(Side side, int slot) const {
        return *game.team(side).roster.findBySlot(slot);
    }
    void record(Side side, int slot, std::int16_t type, std::int16_t kind = 0, int x = 0,
                int y = 0) {
        GameEvent e;
        e.player = floor(side, slot);
        e.type = type;
        setEventKind(e, kind);
        e.shotX = static_cast<std::int16_t>(x);
        e.shotY = static_cast<std::int16_t>(y);
        rules_engine::appendEvent(game, side, e, true);
        publish();
    }
    void shot(Side side, int slot, std::int16_t result, int x = 40, int y = 30) {
        record(side, slot, event_type::kShot, result, x, y);
    }
    void publish(bool live = true) {
        snapshot = LiveSnapshot::make(live_game_json::of(game, rules), live_entries::of(game), live,
                                      snapshot.get());
    }
};
