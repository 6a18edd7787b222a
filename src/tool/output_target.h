#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where a command writes a file, by the conventions of the command line: "-" is the standard
// stream (output for what is written, input for what is read), and an existing file is
// replaced only when the user said so.
namespace output_target {

inline constexpr const char* kStandardStream = "-";

bool isStandardStream(const std::string& path);
// Refuses an existing file without --overwrite, before anything is read or written, in the
// one line every command uses. The standard output is never refused.
void refuseExisting(const std::string& path, bool overwrite);
// The bytes to standard output for "-", else to the file, which is replaced only once all of
// them are written.
void write(const std::string& path, const std::vector<std::uint8_t>& bytes);
// All of standard input, as the bytes of a file named "-" would be read.
std::string readStandardInput();

}  // namespace output_target
