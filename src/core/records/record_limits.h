#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// Widths and limits shared by the team and game file layouts.
namespace record_limits {
constexpr std::size_t kPathWidth = 80;
constexpr std::size_t kTextWidth = 25;
constexpr int kMaxTextChars = static_cast<int>(kTextWidth) - 1;
constexpr int kMaxPathChars = static_cast<int>(kPathWidth) - 1;
// Counts are stored as signed 16-bit values.
constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
}  // namespace record_limits
