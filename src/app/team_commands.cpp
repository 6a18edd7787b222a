/*
 * Each team command passes its window and its own title to ShowNotAvailable and does nothing else.
 */
#include "app/team_commands.h"

#include "app/not_available.h"
#include "app/t_my_window.h"

namespace team_commands {

void teamNew(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Team New"));
}

void teamEdit(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Team Edit"));
}

void teamImport(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Team Import"));
}

}  // namespace team_commands
