#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace file_io {

// The largest file a reader accepts, and what it calls such a file in its messages.
struct ReadLimit {
    std::size_t maxBytes;
    const char* kind;  // "team file", "game file", ...
};

// A regular file opened for reading after the same checks as readFile, read in pieces.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool open(const std::string& path, ReadLimit limit, std::string& error);
    // The size measured when it was opened; reading stops there.
    std::size_t size() const { return size_; }
    // Reads up to count bytes into out and says how many came (0 at the end of the file);
    // false on a read error.
    bool read(std::uint8_t* out, std::size_t count, std::size_t& got);

private:
    int fd_ = -1;
    std::size_t size_ = 0;
    std::size_t done_ = 0;
};

// Reads a whole regular file of at most limit.maxBytes bytes; a folder, a device, a FIFO
// or a larger file is refused before anything is allocated or waited for. On failure
// returns false with a reason in error that names the path.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
              ReadLimit limit);

// How long an atomic write waits for the disk before the new file replaces the old one.
enum class Durability {
    // Waits until every byte is on the disk: a power cut leaves the old or the new file.
    Synced,
    // Starts the write-back and goes on without waiting: the replacement is still atomic for
    // every reader and survives the program being killed, and a save costs no disk wait.
    Started,
};

// Replaces the file a path finally names (symbolic links followed and kept) so that it holds
// either its old or its new bytes whenever the program is stopped, and leaves no temporary
// file beside it once the next save of that file has run. A file that is write-protected or
// is no regular file is refused and left as it is.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error, Durability durability = Durability::Synced);

// As writeFileAtomically (synced), and the new file is locked with an exclusive flock before it
// replaces the old one; on success lockedFd is the open, locked new file, which the caller
// closes to release the lock. A lock held on the path therefore never lapses during a save.
bool writeFileAtomicallyLocked(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               std::string& error, int& lockedFd);

// Where an atomic write stopped: making the temporary file (or refusing the target), writing
// the bytes to it, or putting it in the target's place.
enum class WriteStage { kDone, kCreate, kWrite, kReplace };
struct WriteOutcome {
    WriteStage stage = WriteStage::kDone;
    int errorNumber = 0;
    std::string error;
};
struct WriteOptions {
    bool executable = false;  // the file may be run by those who may read it
    Durability durability = Durability::Synced;
    // When set, the new file is flock'ed before the rename and stays open: on success
    // *lockedFd is the locked new file.
    int* lockedFd = nullptr;
};
WriteOutcome writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 const WriteOptions& options);

}  // namespace file_io
