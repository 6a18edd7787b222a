#pragma once

class GameWindow;

// Statistics > Play-by-Play.
namespace play_by_play_commands {

// During a game: the window on the game being scored, which follows it and edits it as the
// scoring screen does (a second use brings it to the front). Otherwise: the window on a
// saved game the scorer chooses, for reading.
void open(GameWindow& window);
// After every change of the game in progress: the window on it follows.
void gameChanged();
// The game in progress has ended: its window closes with it.
void gameEnded();

}  // namespace play_by_play_commands
