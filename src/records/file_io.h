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

}  // namespace file_io
