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
        Newer,       // the copy holds the file's events and more, or other changes: offer them
        Different,   // the copy lacks events of the file, or holds others: offer, No by default
    };

    struct EventCounts {
        std::size_t home = 0;
        std::size_t visiting = 0;
    };

    // Looks for the copy (only the user's own) and compares it with the game file. On Newer
    // and Different, offer holds the recovered game, carrying the game file's path so that
    // saves go there; on Damaged, copyPath and damage.
    static Finding check(const RecoveryCopy& copy, RecoveryOffer& offer);

    Game recovered;
    std::string copyPath;
    int newerEvents = 0;
    bool gameFileRead = false;
    bool different = false;  // found Different
    std::string damage;      // found Damaged: why the copy cannot be read
    EventCounts copyEvents;
    EventCounts fileEvents;

    // The question, in figures both ways: "The game Home vs Visitor of 12/22/26 was not saved
    // when the program last ended. The recovery copy has 171 home and 166 visiting events; the
    // game file has 168 and 164. Recover the copy?"; a Different copy is said to be different
    // from the game file, not newer.
    std::string question() const;
    // For a Damaged copy: "The recovery copy of g.gam cannot be read (cut short); it was left
    // at PATH."
    std::string damagedNotice(const std::string& gamePath) const;
};

// Whether recovered holds every event of saved, as it stands and in its place, on both sides
// (the players' names and numbers taken from recovered), so that it can only add to the file.
bool onlyAddsTo(const Game& saved, const Game& recovered);

// Whether two games say the same in their files, leaving out the team paths of their team
// blocks: the program never uses them, and a game read and written again loses them.
bool sameStoredGame(const Game& a, const Game& b);

// How many events of recovered are newer than saved: per side, those after the longest run
// of events both lists begin with, the saved events taken with the players' names and numbers
// of recovered (a player renamed since the save is no new event). A game file that could not
// be read counts as empty.
int newerEventCount(const Game& saved, const Game& recovered);
