#pragma once

class TMyWindow;

// The File > Game commands. A game is scored entirely inside Game New or Game Edit:
// the command builds the game, hands it to the window (setCurrentGame, createScoresheets,
// setGameInProgress), runs the scoring screen and tears everything down when it closes.
namespace game_commands {
void gameNew(TMyWindow& window);
void gameEdit(TMyWindow& window);
void save(TMyWindow& window);
void saveAs(TMyWindow& window);
}  // namespace game_commands
