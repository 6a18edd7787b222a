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
