#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The SZDD format of compressed distribution files: a 14-byte header (signature, the
// compression mode, the missing last letter of the file name and the expanded length, little
// endian), then LZSS data over a 4096-byte window that starts filled with blanks.
namespace szdd {

constexpr std::array<std::uint8_t, 8> kSignature = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::uint8_t kModeA = 'A';
constexpr std::size_t kModeOffset = 8;
constexpr std::size_t kMissingCharOffset = 9;
constexpr std::size_t kLengthOffset = 10;
constexpr std::size_t kHeaderSize = 14;

constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kWindowMask = kWindowSize - 1;
// Where the first byte lands in the window.
constexpr std::size_t kWindowStart = kWindowSize - 16;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
constexpr std::size_t kItemsPerFlagByte = 8;

}  // namespace szdd
