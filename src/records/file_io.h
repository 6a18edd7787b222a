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

// Replaces the file a path finally names (symbolic links followed and kept) so that it holds
// either its old or its new bytes whenever the program is stopped, and leaves no temporary
// file beside it once the next save of that file has run. A file that is write-protected or
// is no regular file is refused and left as it is.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

}  // namespace file_io
