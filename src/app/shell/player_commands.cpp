#include "app/shell/player_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/game_window.h"

namespace player_commands {

void addPlayer(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Add Player"));
}

void modifyPlayer(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Modify Player"));
}

}  // namespace player_commands
