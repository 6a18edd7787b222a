#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace file_io {

// Reads a whole file; on failure returns false with a reason in error.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes a temporary file beside the target and renames it over the target only when every
// byte reached the disk, so a failed save never damages the file that was there.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error);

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
};
WriteOutcome writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                 const WriteOptions& options);

}  // namespace file_io
