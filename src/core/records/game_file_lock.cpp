#include "core/records/game_file_lock.h"

#include "core/records/lineup_record.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/records/file_io.h"
#include "core/records/game.h"

namespace {

// A save by the holder replaces the file between our open and our flock; then the lock taken
// is on a file no longer at the path, and the open is tried again.
constexpr int kLockAttempts = 4;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool fdIsAtPath(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && sameFile(open, named);
}

// Opens and locks the file at path; the open, locked descriptor or -1 with the outcome. Only a
// regular file is opened, never waiting: a FIFO there would hang the open.
int openLocked(const std::string& path, GameFileLock::Outcome& outcome) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd = file_io::openRegularFile(path, O_RDONLY);
        if (fd < 0) {
            outcome = GameFileLock::Outcome::Unavailable;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            outcome = errno == EWOULDBLOCK ? GameFileLock::Outcome::HeldElsewhere
                                           : GameFileLock::Outcome::Unavailable;
            ::close(fd);
            return -1;
        }
        if (fdIsAtPath(fd, path)) {
            outcome = GameFileLock::Outcome::Locked;
            return fd;
        }
        ::close(fd);
    }
    outcome = GameFileLock::Outcome::Unavailable;
    return -1;
}

}  // namespace

GameFileLock::Outcome GameFileLock::lock(const std::string& path) {
    if (holdsFileAt(path)) {
        path_ = path;
        return Outcome::Locked;
    }
    release();
    Outcome outcome = Outcome::Unavailable;
    fd_ = openLocked(path, outcome);
    if (fd_ >= 0) {
        path_ = path;
    }
    return outcome;
}

void GameFileLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    path_.clear();
}

bool GameFileLock::holdsFileAt(const std::string& path) const {
    return fd_ >= 0 && fdIsAtPath(fd_, path);
}

bool GameFileLock::save(const std::string& path, const std::vector<std::uint8_t>& bytes,
                        std::string& error) {
    if (!holdsFileAt(path) && heldElsewhere(path)) {
        error = kHeldElsewhere;
        return false;
    }
    int fd = -1;
    if (!file_io::writeFileAtomicallyLocked(path, bytes, error, fd)) {
        return false;
    }
    release();
    fd_ = fd;
    path_ = path;
    return true;
}

bool GameFileLock::save(Game& game, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!game.toBytes(bytes, error) || !save(path, bytes, error)) {
        return false;
    }
    game.fileName = path;
    return lineup_file::keep(path, game.lineups, error);
}

bool GameFileLock::heldElsewhere(const std::string& path) {
    Outcome outcome = Outcome::Unavailable;
    const int fd = openLocked(path, outcome);
    if (fd >= 0) {
        ::close(fd);
    }
    return outcome == Outcome::HeldElsewhere;
}
