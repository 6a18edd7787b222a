#include "core/scoring/entry_state.h"

void EntryState::clearPending() {
    homeSubPending = visitorSubPending = false;
    clearQuestions();
}

void EntryState::clearQuestions() {
    stealPending = assistPending = reboundPending = false;
}
