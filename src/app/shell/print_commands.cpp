#include "app/shell/print_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/t_my_window.h"

namespace print_commands {

void printGame(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Print Game"));
}

}  // namespace print_commands
