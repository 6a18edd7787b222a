#include "app/game_commands.h"

#include "app/not_available.h"
#include "app/t_my_window.h"

namespace game_commands {

void gameNew(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Game New"));
}

void gameEdit(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Game Edit"));
}

void save(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Save"));
}

void saveAs(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Save As"));
}

}  // namespace game_commands
