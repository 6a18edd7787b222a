#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Game;

// An advisory lock on the game file being scored, so that a second copy of the program does
// not score the same file and overwrite the first one's events. It is an flock on the open
// file: the kernel drops it when the process ends, however it ends, so a crashed copy never
// leaves a file blocked. Saves made through it hand the lock on to the new file before it
// replaces the old one.
class GameFileLock {
public:
    static constexpr const char* kHeldElsewhere = "This game is open in another copy of Hoopsheet";

    enum class Outcome {
        Locked,
        HeldElsewhere,
        // The file cannot be opened, or its file system keeps no locks: the game goes on
        // unlocked.
        Unavailable,
    };

    GameFileLock() = default;
    ~GameFileLock() { release(); }
    GameFileLock(const GameFileLock&) = delete;
    GameFileLock& operator=(const GameFileLock&) = delete;

    // Locks the file at path, dropping a lock held on another file first. Locking the file
    // this object already holds is Locked.
    Outcome lock(const std::string& path);
    void release();
    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    // Writes bytes to path atomically and holds the lock on the new file, with no moment in
    // which the path is unlocked; saving to another path moves the lock there. Refuses, with
    // kHeldElsewhere in error, a path another copy holds.
    bool save(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
    // The game's file bytes saved as above; the game takes path as its fileName.
    bool save(Game& game, const std::string& path, std::string& error);

    // Whether some other open of the file holds the lock: another process, or another
    // GameFileLock of this one.
    static bool heldElsewhere(const std::string& path);

private:
    bool holdsFileAt(const std::string& path) const;

    int fd_ = -1;
    std::string path_;
};
