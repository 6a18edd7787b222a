#include "core/scoring/entry_state.h"

void EntryState::clearPending() {
    homeSubPending = visitorSubPending = false;
    homeSubSlot = visitorSubSlot = 0;
    clearQuestions();
}

void EntryState::clearQuestions() {
    stealPending = assistPending = reboundPending = false;
}
