#pragma once

#include <bit>

#include "core/records/decode_paths.h"
#if defined(HOOPSY_SSE2_DECODE)
#include <emmintrin.h>
#endif
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/records/text_field.h"

// A player's name held inside his record, as UTF-8: a record copies without allocating,
// and every event of a game carries one. The capacity holds any name a file can store
// (24 characters of at most 3 UTF-8 bytes each); longer text keeps its longest prefix that
// ends on a character boundary.
class PlayerName {
public:
    static constexpr std::size_t kCapacity = 72;
    // The width of a name field in a file, terminator included.
    static constexpr std::size_t kFieldWidth = 25;
    static_assert(kCapacity % sizeof(std::uint64_t) == 0, "whole words within the buffer");

    // The characters past the terminator are left as they are: a game's events are built
    // by the thousand, and nothing reads those bytes.
    PlayerName() { chars_[0] = '\0'; }
    PlayerName(std::string_view text) { assign(text); }
    PlayerName(const std::string& text) { assign(text); }
    PlayerName(const char* text) { assign(text); }

    std::string_view view() const { return {chars_, size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return chars_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { assign({}); }

    // A file's name field of kFieldWidth bytes, in Windows-1252.
    void decodeField(const std::uint8_t* raw) {
        decodeField(raw,
                    [](const std::uint8_t* field, PlayerName& name) { name.assignField(field); });
    }
    // The same, leaving a field that holds a byte outside ASCII to convert(raw, *this),
    // which is to give the name assignField gives. Which fields go there besides those whose
    // text has such a byte (one past the terminator, say) depends on the way of decoding.
    template <typename Convert>
    void decodeField(const std::uint8_t* raw, Convert&& convert) {
        static_assert(kFieldWidth - 1 <= kCapacity);
#if defined(HOOPSY_SSE2_DECODE)
        decodeFieldSse2(raw, convert);
#else
        std::memcpy(chars_, raw, kFieldWidth - 1);
        TextFieldScan scan = scanTextField(raw, kFieldWidth);
        if (scan.ascii) {
            size_ = static_cast<std::uint8_t>(scan.length);
            chars_[size_] = '\0';
        } else {
            convert(raw, *this);
        }
#endif
    }
    // The name of a file's field, whatever it holds.
    void assignField(const std::uint8_t* raw) {
        assignCp1252(raw, scanTextField(raw, kFieldWidth).length);
    }
    // The name of length bytes of a file's field, in Windows-1252.
    void assignCp1252(const std::uint8_t* raw, std::size_t length);
    // The same name as other, copying only the bytes it uses: a name decoded once and given
    // to many events.
    void assignUsedBytes(const PlayerName& other) {
        constexpr std::size_t kHead = 32;  // a name of up to 30 bytes, two vector stores
        static_assert(kHead < sizeof(PlayerName));
        std::memcpy(this, &other, kHead);
        if (std::size_t{other.size_} + 2 > kHead) {  // the size, the text and its NUL
            std::memcpy(reinterpret_cast<unsigned char*>(this) + kHead,
                        reinterpret_cast<const unsigned char*>(&other) + kHead,
                        sizeof(PlayerName) - kHead);
        }
    }

    std::size_t quickHash() const {
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        // Within the buffer whatever the length; bytes past the terminator are masked off.
        std::memcpy(&first, chars_, sizeof first);
        if constexpr (std::endian::native == std::endian::big) {
            first = __builtin_bswap64(first);  // the first character lowest
        }
        if (size_ < sizeof first) {
            first &= (std::uint64_t{1} << (8 * size_)) - 1;
        } else {
            std::memcpy(&last, chars_ + size_ - sizeof last, sizeof last);
        }
        // Names of a team often differ in their last character only, which is the highest
        // byte of a word: the final mix carries every bit into the low ones a table uses.
        std::uint64_t h = (first * kMix) ^ last ^ size_;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ULL;
        return static_cast<std::size_t>(h ^ (h >> 33));
    }

    // Word by word within the buffers, the bytes past the length masked off: names are
    // compared once per game event in the statistics.
    friend bool operator==(const PlayerName& a, const PlayerName& b) {
        if (a.size_ != b.size_) {
            return false;
        }
        for (std::size_t at = 0; at < a.size_; at += sizeof(std::uint64_t)) {
            std::uint64_t wordA = 0;
            std::uint64_t wordB = 0;
            std::memcpy(&wordA, a.chars_ + at, sizeof wordA);
            std::memcpy(&wordB, b.chars_ + at, sizeof wordB);
            std::uint64_t differ = wordA ^ wordB;
            if (std::size_t left = a.size_ - at; left < sizeof differ) {
                if constexpr (std::endian::native == std::endian::big) {
                    differ = __builtin_bswap64(differ);  // the first character lowest
                }
                differ &= (std::uint64_t{1} << (8 * left)) - 1;
            }
            if (differ != 0) {
                return false;
            }
        }
        return true;
    }
    friend bool operator==(const PlayerName& a, std::string_view b) {
        return a.view() == b;
    }
    friend bool operator==(const PlayerName& a, const std::string& b) {
        return a.view() == b;
    }
    friend bool operator==(const PlayerName& a, const char* b) {
        return a.view() == std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const PlayerName& a, const PlayerName& b) {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const PlayerName& a, std::string_view b) {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const PlayerName& a, const std::string& b) {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const PlayerName& a, const char* b) {
        return a.view() <=> std::string_view(b);
    }

private:
#if defined(HOOPSY_SSE2_DECODE)
    // Two 16-byte loads and two stores of the characters, and the length: the terminator,
    // for a name shorter than the field, is the field's own NUL copied along. A game's events
    // each open with a name, so every instruction here counts. A field with no byte outside
    // ASCII anywhere needs no scan for one.
    template <typename Convert>
    void decodeFieldSse2(const std::uint8_t* raw, Convert& convert) {
        constexpr int kSecondAt = static_cast<int>(kFieldWidth) - 16;  // ends with the field
        static_assert(kSecondAt >= 0 && kSecondAt + 16 == kFieldWidth, "both loads in the field");
        static_assert(1 + kSecondAt + 16 <= sizeof(PlayerName), "both stores in the name");
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw + kSecondAt));
        if (_mm_movemask_epi8(_mm_or_si128(first, second)) != 0) {
            convert(raw, *this);
            return;
        }
        // The field's last byte is never text: counted as a NUL, and stored as one.
        const __m128i zero = _mm_setzero_si128();
        const auto nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, zero))) |
                          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(second, zero)))
                              << kSecondAt |
                          1U << (kFieldWidth - 1);
        const auto length = static_cast<int>(std::countr_zero(nuls));
        static_assert(offsetof(PlayerName, chars_) == 1);
        auto* chars = reinterpret_cast<unsigned char*>(chars_);
        const __m128i lastCleared =
            _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chars), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(chars + kSecondAt),
                         _mm_and_si128(second, lastCleared));
        size_ = static_cast<std::uint8_t>(length);
    }
#endif
    void assign(std::string_view text);

    std::uint8_t size_ = 0;
    char chars_[kCapacity + 1];  // NUL-terminated
};

std::string operator+(const PlayerName& name, std::string_view text);
std::string operator+(const PlayerName& name, const char* text);
std::string operator+(const PlayerName& name, const std::string& text);
std::string operator+(std::string_view text, const PlayerName& name);
std::string operator+(const char* text, const PlayerName& name);
std::string operator+(const std::string& text, const PlayerName& name);
std::ostream& operator<<(std::ostream& out, const PlayerName& name);

// A quick hash for the tables that look up a name per game event: the first and the last
// eight characters and the length, which tell the names of one game apart.
template <>
struct std::hash<PlayerName> {
    std::size_t operator()(const PlayerName& name) const noexcept { return name.quickHash(); }
};
