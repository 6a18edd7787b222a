#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most any distribution file may expand to: far above the program itself.
constexpr std::size_t kMaxSzddLength = 256 * 1024 * 1024;

// Expands an SZDD file through libmspack. A file that is not SZDD, is cut short or expands to
// another length than its header gives is refused with a reason in error; so is a header that
// claims more than maxLength bytes, before anything is expanded. Expanding stops as soon as the
// output passes the header's length.
bool expandSzdd(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& expanded,
                std::string& error, std::size_t maxLength = kMaxSzddLength);

// The expanded length an SZDD header gives, or nothing when bytes start with no such header.
std::optional<std::uint32_t> szddExpandedLength(const std::vector<std::uint8_t>& bytes);
