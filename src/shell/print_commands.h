#pragma once

class GameWindow;

// File > Print > Game: the printed box score.
namespace print_commands {
void printGame(GameWindow& window);
}  // namespace print_commands
