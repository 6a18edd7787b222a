#pragma once

#include <string>

class GameWindow;

// The recovery copies a crash left behind, offered back to the scorer: at start for every game
// the note of games in progress names, and when Game Edit opens a game file.
enum class RecoveryAnswer {
    NotOffered,  // no copy, or one with nothing the game file lacks (removed then)
    Recovered,   // the scorer took the copy, and the recovered game has been scored
    Declined,    // the scorer said No (and then whether the copy goes)
};

// Asks "The game ... was not saved when the program last ended: N events are newer than the
// game file. Recover them?" when the game file's copy holds more than the file. Yes scores the
// recovered game, which saves to the game file as usual; No asks whether to delete the copy.
RecoveryAnswer offerRecovery(GameWindow& window, const std::string& gamePath);

// At start: offers the copy of each game noted as in progress that no other copy of the
// program is scoring, until one is recovered.
void offerRecoveryAtStart(GameWindow& window);
