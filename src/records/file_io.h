#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace file_io {

// Reads a whole file; on failure returns false with a reason in error.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// How long an atomic write waits for the disk before the new file replaces the old one.
enum class Durability {
    // Waits until every byte is on the disk: a power cut leaves the old or the new file.
    Synced,
    // Starts the write-back and goes on without waiting: the replacement is still atomic for
    // every reader and survives the program being killed, and a save costs no disk wait.
    Started,
};

// Writes a temporary file beside the target and renames it over the target only when every
// byte was written, so a failed save never damages the file that was there.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, Durability durability = Durability::Synced);

// As writeFileAtomically (synced), and the new file is locked with an exclusive flock before it
// replaces the old one; on success lockedFd is the open, locked new file, which the caller
// closes to release the lock. A lock held on the path therefore never lapses during a save.
bool writeFileAtomicallyLocked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string& error, int& lockedFd);

// Where an atomic write stopped: making the temporary file, writing the bytes to it, or
// putting it in the target's place.
enum class WriteStage { kDone, kCreate, kWrite, kReplace };
struct WriteOutcome {
    WriteStage stage = WriteStage::kDone;
    int errorNumber = 0;
    std::string error;
};
struct WriteOptions {
    bool executable = false;  // the file may be run by those who may read it
    Durability durability = Durability::Synced;
    // When set, the temporary file is flock'ed before the rename and stays open: on success
    // *lockedFd is the locked new file.
    int* lockedFd = nullptr;
};
WriteOutcome writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 const WriteOptions& options);

}  // namespace file_io
