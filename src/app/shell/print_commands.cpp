#include "app/shell/print_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/game_window.h"

namespace print_commands {

void printGame(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Print Game"));
}

}  // namespace print_commands
