#pragma once

class TMyWindow;

// Roster > Add Player and Modify Player, enabled only while a game is in progress.
namespace player_commands {
void addPlayer(TMyWindow& window);
void modifyPlayer(TMyWindow& window);
}  // namespace player_commands
