#include "shell/game_recovery.h"

#include <memory>

#include "core/records/game_file_lock.h"
#include "core/records/game_in_progress_note.h"
#include "core/records/recovery_copy.h"
#include "core/records/recovery_offer.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "shell/game_window.h"
#include "shell/scoring_session.h"

namespace {

bool askYes(GameWindow& window, const std::string& question) {
    return platform().messageBox(window.dialogOwner(), toQt(question), QString(),
                                 MessageButtons::YesNo,
                                 MessageIcon::Question) == dialog_result::kYes;
}

}  // namespace

RecoveryAnswer offerRecovery(GameWindow& window, const std::string& gamePath) {
    const std::string state = stateDirectory();
    RecoveryCopy copy(gamePath, state);
    GameInProgressNote note(state);
    RecoveryOffer offer;
    switch (RecoveryOffer::check(copy, offer)) {
        case RecoveryOffer::Finding::SameAsGame:
            copy.remove();
            [[fallthrough]];
        case RecoveryOffer::Finding::None:
        case RecoveryOffer::Finding::Damaged:  // left on disk, but not offered again
            note.remove(gamePath);
            return RecoveryAnswer::NotOffered;
        case RecoveryOffer::Finding::Newer:
            break;
    }
    if (askYes(window, offer.question())) {
        scoreGame(window, std::make_unique<Game>(std::move(offer.recovered)), true);
        return RecoveryAnswer::Recovered;
    }
    if (askYes(window, RecoveryOffer::kDeleteQuestion)) {
        copy.remove();
        note.remove(gamePath);
    }
    return RecoveryAnswer::Declined;
}

void offerRecoveryAtStart(GameWindow& window) {
    for (const std::string& path : GameInProgressNote(stateDirectory()).paths()) {
        if (GameFileLock::heldElsewhere(path)) {
            continue;  // being scored by another copy of the program right now
        }
        if (offerRecovery(window, path) == RecoveryAnswer::Recovered) {
            return;
        }
    }
}
