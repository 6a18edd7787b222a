#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// What a fixed-width text field of a file holds: the bytes up to the first NUL, or all but
// the last byte when the field holds no NUL, and whether they are plain ASCII, which most
// are and which needs no conversion.
struct TextFieldScan {
    std::size_t length = 0;
    bool ascii = true;
};

// One pass, eight bytes at a time. Inline: a game's events each open with a name field.
inline TextFieldScan scanTextField(const std::uint8_t* raw, std::size_t width) {
    constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const std::size_t limit = width == 0 ? 0 : width - 1;
    std::size_t length = 0;
    std::uint64_t high = 0;
    for (; length + sizeof(std::uint64_t) <= limit; length += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, raw + length, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);  // the first byte lowest, as on little-endian
        }
        // The lowest flagged byte is the first zero byte.
        std::uint64_t zeros = (word - kLowBits) & ~word & kHighBits;
        if (zeros != 0) {
            std::size_t bytes = static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
            high |= bytes == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * bytes));
            return {length + bytes, (high & kHighBits) == 0};
        }
        high |= word;
    }
    for (; length < limit && raw[length] != 0; ++length) {
        high |= raw[length];
    }
    return {length, (high & kHighBits) == 0};
}

#if defined(__SSE2__)
// A mask of the bytes of a 16-byte block at offset at of a field that lie before its length
// (up to 32): all ones there, zeros from length on. A load instead of a comparison per block.
inline __m128i bytesBeforeMask(std::size_t length, std::size_t at) {
    alignas(64) static constexpr std::uint8_t kOnesThenZeros[64] = {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    constexpr std::size_t kOnes = 32;
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kOnesThenZeros + kOnes - length + at));
}

// A field of Width bytes (17 to 32) held in two 16-byte blocks, at its start and ending with
// it: the same scan without a loop, for the name field that opens every game event.
template <std::size_t Width>
inline TextFieldScan scanTextFieldBlocks(__m128i first, __m128i second) {
    static_assert(Width > 16 && Width <= 32);
    constexpr int kSecondAt = static_cast<int>(Width) - 16;
    constexpr unsigned kWithinField = (1U << (Width - 1 - kSecondAt)) - 1;
    constexpr unsigned kNoNul = 1U << (Width - 1);
    const __m128i zero = _mm_setzero_si128();
    const auto nuls =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, zero))) |
        (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(second, zero))) & kWithinField)
            << kSecondAt |
        kNoNul;
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(first)) |
                      (static_cast<unsigned>(_mm_movemask_epi8(second)) & kWithinField)
                          << kSecondAt;
    // No high byte up to the first NUL.
    return {static_cast<std::size_t>(std::countr_zero(nuls)), (high & (nuls ^ (nuls - 1))) == 0};
}
#endif
