#pragma once

class GameWindow;

// File > Print > Game: the printed box score; File > Print > Play-by-Play: the printed
// play-by-play (one team's lines, or both teams').
namespace print_commands {
void printGame(GameWindow& window);
void printPlayByPlay(GameWindow& window);
}  // namespace print_commands
