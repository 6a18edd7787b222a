#pragma once

class TMyWindow;

// The File > Team commands, run from the main window.
namespace team_commands {
void teamNew(TMyWindow& window);
void teamEdit(TMyWindow& window);
void teamImport(TMyWindow& window);
}  // namespace team_commands
