#pragma once

class GameWindow;

// Roster > Add Player and Modify Player, enabled only while a game is in progress.
namespace player_commands {
void addPlayer(GameWindow& window);
void modifyPlayer(GameWindow& window);
}  // namespace player_commands
