#pragma once

class GameWindow;

// The File > Team commands, run from the main window.
namespace team_commands {
void teamNew(GameWindow& window);
void teamEdit(GameWindow& window);
void teamImport(GameWindow& window);
}  // namespace team_commands
