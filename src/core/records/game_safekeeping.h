#pragma once

#include <optional>
#include <string>

#include "core/records/game_file_lock.h"
#include "core/records/game_in_progress_note.h"
#include "core/records/recovery_copy.h"

class Game;

// Keeps the game being scored safe while it is in progress: its file locked against a second
// copy of the program, a recovery copy rewritten after every change, and its path in the note
// of games in progress so that the next start finds the copy after a crash. It follows the
// game's fileName, so a Save As takes the copy, the note and (once saved) the lock along.
// Saves of the game go through it.
class GameSafekeeping {
public:
    explicit GameSafekeeping(std::string stateDirectory);

    // Starts keeping the game: HeldElsewhere, doing nothing more, when another copy of the
    // program scores its file. Otherwise notes it and writes the first recovery copy; a file
    // that cannot be locked (not written yet, or on a file system without locks) is kept
    // unlocked. error tells why the first copy could not be written.
    GameFileLock::Outcome begin(const Game& game, std::string& error);
    // After every change of the game: rewrites the recovery copy. False, with the reason,
    // when neither the game's folder nor the state folder took it.
    bool changed(const Game& game, std::string& error);
    // Saves the game to path with the lock held throughout, then rewrites the copy. Refuses a
    // path another copy of the program holds (error is GameFileLock::kHeldElsewhere).
    bool save(Game& game, const std::string& path, std::string& error);
    // The game is over (Stop Game with either answer): copy and note go, the lock is released.
    void end();

    bool active() const { return copy_.has_value(); }
    const GameFileLock& lock() const { return lock_; }
    // The recovery copy's place while active.
    const RecoveryCopy* copy() const { return copy_ ? &*copy_ : nullptr; }

private:
    void follow(const Game& game);

    std::string stateDirectory_;
    GameInProgressNote note_;
    GameFileLock lock_;
    std::optional<RecoveryCopy> copy_;
};
