#pragma once

#include "core/records/game.h"
#include "core/records/game_event.h"

// What event entry remembers between two clicks: the event under construction, the question
// waiting for an answer and the substitutions started.
struct EntryState {
    // Reused for every event; fields an entry path does not set keep the last event's value.
    GameEvent buffer;
    bool homeSubPending = false;
    bool visitorSubPending = false;
    // The floor slot a substitution must fill (a player fouled out there); 0: the scorer
    // clicks the player going out.
    int homeSubSlot = 0;
    int visitorSubSlot = 0;
    bool stealPending = false;
    bool assistPending = false;
    bool reboundPending = false;
    Side stealBy = Side::Home;      // the side that made the pending steal
    Side assistBy = Side::Home;     // the side that scored the basket waiting for its assist
    Side lastEventBy = Side::Home;  // the side of the last event from the Event dialog
    Player shooter;                 // who scored the basket waiting for its assist

    bool& subPending(Side side) { return side == Side::Home ? homeSubPending : visitorSubPending; }
    bool subPending(Side side) const {
        return side == Side::Home ? homeSubPending : visitorSubPending;
    }
    int& subSlot(Side side) { return side == Side::Home ? homeSubSlot : visitorSubSlot; }
    int subSlot(Side side) const { return side == Side::Home ? homeSubSlot : visitorSubSlot; }
    bool anyQuestion() const { return stealPending || assistPending || reboundPending; }
    bool anyPrompt() const { return homeSubPending || visitorSubPending || anyQuestion(); }
    // Clears every pending flag; the buffer and the remembered sides stay.
    void clearPending();
    // Clears the follow-up questions; a started substitution stays.
    void clearQuestions();
};
