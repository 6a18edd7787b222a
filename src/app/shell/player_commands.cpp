#include "app/shell/player_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/t_my_window.h"

namespace player_commands {

void addPlayer(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Add Player"));
}

void modifyPlayer(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Modify Player"));
}

}  // namespace player_commands
