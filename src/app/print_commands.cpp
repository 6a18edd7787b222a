/*
 * Answers the print command with a notice; the game stays unread.
 */
#include "app/print_commands.h"

#include "app/not_available.h"
#include "app/t_my_window.h"

namespace print_commands {

void printGame(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Print Game"));
}

}  // namespace print_commands
