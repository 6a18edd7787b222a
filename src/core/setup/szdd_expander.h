#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Expands an SZDD file through libmspack. A file that is not SZDD, is cut short or expands to
// another length than its header gives is refused with a reason in error.
bool expandSzdd(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& expanded,
                std::string& error);

// The expanded length an SZDD header gives, or nothing when bytes start with no such header.
std::optional<std::uint32_t> szddExpandedLength(const std::vector<std::uint8_t>& bytes);
