#include "core/records/unsaved_changes.h"

#include "core/records/game.h"
#include "core/records/recovery_offer.h"

UnsavedChanges UnsavedChanges::of(const Game& game) {
    Game saved;
    if (!saved.load(game.fileName)) {
        saved = Game();
    }
    UnsavedChanges changes;
    changes.any = !sameStoredGame(saved, game);
    changes.events = changes.any ? newerEventCount(saved, game) : 0;
    return changes;
}
