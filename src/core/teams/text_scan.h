#pragma once

#include <string_view>
#include <vector>

// Integers read from typed or imported text the way C's scanf "%d" reads them.
namespace text_scan {

// The integers of "a<sep>b<sep>c...", at most parts of them, stopping at the first one that
// does not parse. Blanks before a number are skipped, a sign is allowed, and whatever follows
// the last number read is ignored; a value beyond the range of long is held at its limit.
std::vector<long> scanSeparated(std::string_view text, char separator, std::size_t parts);

}  // namespace text_scan
