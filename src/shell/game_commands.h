#pragma once

class GameWindow;
class QString;

// The File > Game commands. A game is scored entirely inside Game New or Game Edit:
// the command builds the game, hands it to the window (setCurrentGame, createScoresheets,
// setGameInProgress), runs the scoring screen and tears everything down when it closes.
namespace game_commands {
void gameNew(GameWindow& window);
void gameEdit(GameWindow& window);
// Game Edit on the game file at path, without asking for it (hoopsy FILE.gam).
void editGame(GameWindow& window, const QString& path);
void save(GameWindow& window);
void saveAs(GameWindow& window);
}  // namespace game_commands
