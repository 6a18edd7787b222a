#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/rules_engine.h"

// One event as the history remembers it: its side, where it stood in the side's list, the
// record, and the played-in-period marks its recording set (given back by Undo).
struct RecordedEvent {
    struct Mark {
        PlayerName player;
        std::size_t period;
    };

    Side side = Side::Home;
    std::size_t index = 0;
    GameEvent event;
    std::vector<Mark> marksSet;
    // Set when the entry is a substitution, which Undo takes back like an event (event and
    // index are then unused).
    std::optional<SubstitutionChange> substitution;
};

// The events recorded while the scoring screen is open, of both sides in the order they were
// recorded, so that Undo takes back the latest and Redo puts it back, as far as the scorer
// wants. Every event of a live game is recorded through it.
class EventHistory {
public:
    // Records through the rules engine and remembers the event, so Undo can take it back.
    bool recordUndoable(Game& game, Side side, const GameEvent& event, bool markFloor);
    bool requestTimeOut(Game& game, const LeagueRules& rules, Side side);
    // Substitutes through the rules engine and remembers it.
    bool substitute(Game& game, const LeagueRules& rules, Side side, int slot,
                    std::string_view benchLabel);

    // Takes the latest recorded event out of its list, gives back the marks it set and
    // recomputes the scores. An event that event editing has since deleted or changed is
    // passed over: it is no longer there to take back. None when nothing is left.
    std::optional<RecordedEvent> undo(Game& game);
    // Puts the latest undone event back where it stood. Recording a new event forgets what
    // was undone.
    std::optional<RecordedEvent> redo(Game& game);

    bool canUndo() const { return !done_.empty(); }
    // The event recorded last and not undone; none when there is none.
    const RecordedEvent* latest() const { return done_.empty() ? nullptr : &done_.back(); }
    bool canRedo() const { return !undone_.empty(); }
    void clear();

private:
    void remember(RecordedEvent entry);

    std::vector<RecordedEvent> done_;
    std::vector<RecordedEvent> undone_;
};
