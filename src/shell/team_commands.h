#pragma once

class GameWindow;
class QString;

// The File > Team commands, run from the main window.
namespace team_commands {
void teamNew(GameWindow& window);
void teamEdit(GameWindow& window);
// Team Edit of the team file at path, saved there on OK.
void editTeamFile(GameWindow& window, const QString& path);
void teamImport(GameWindow& window);
}  // namespace team_commands
