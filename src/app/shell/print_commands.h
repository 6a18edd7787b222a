#pragma once

class TMyWindow;

// File > Print > Game: the printed box score.
namespace print_commands {
void printGame(TMyWindow& window);
}  // namespace print_commands
