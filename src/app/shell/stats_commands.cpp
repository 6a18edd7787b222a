#include "app/shell/stats_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/game_window.h"

namespace stats_commands {

void statistics(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Player and Team Statistics"));
}

void shotAnalysis(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Shot Analysis"));
}

}  // namespace stats_commands
