#pragma once

#include <string>

#include "core/records/game.h"

class RecoveryCopy;

// What a recovery copy left by an earlier run holds beyond its game file, and the question
// put to the scorer about it.
class RecoveryOffer {
public:
    static constexpr const char* kDeleteQuestion = "Delete the recovery copy of this game?";

    enum class Finding {
        None,        // no copy
        SameAsGame,  // the copy holds nothing the game file lacks
        Damaged,     // the copy cannot be read as a game
        Newer,       // the copy holds changes: offer them
    };

    // Looks for the copy and compares it with the game file. On Newer, offer holds the
    // recovered game, carrying the game file's path so that saves go there.
    static Finding check(const RecoveryCopy& copy, RecoveryOffer& offer);

    Game recovered;
    std::string copyPath;
    int newerEvents = 0;

    // "The game Home vs Visitor of 12/22/2026 was not saved when the program last ended:
    // N events are newer than the game file. Recover them?"
    std::string question() const;
};

// How many events of recovered are newer than saved: per side, those after the longest run
// of events both lists begin with, the saved events taken with the players' names and numbers
// of recovered (a player renamed since the save is no new event). A game file that could not
// be read counts as empty.
int newerEventCount(const Game& saved, const Game& recovered);
