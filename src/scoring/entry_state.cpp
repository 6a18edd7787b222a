#include "scoring/entry_state.h"

void EntryState::clearPending() {
    homeSubPending = visitorSubPending = false;
    stealPending = assistPending = reboundPending = false;
}
