#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/records/decode_paths.h"
#include "core/records/player_name.h"
#include "core/records/text_field.h"

// Writes players' names as a file's name fields, for a game's events, each of which opens
// with one: an ASCII name is copied as it is; a name with letters outside ASCII is converted
// once and its field kept for the events that follow, since a game has few distinct names.
class NameFieldEncoder {
public:
    static constexpr std::size_t kFieldWidth = PlayerName::kFieldWidth;

    // Writes the kFieldWidth bytes of name's field to field.
    void encode(const PlayerName& name, std::uint8_t* field) {
#if defined(HOOPSY_SSE2_DECODE)
        encodeSse2(name, field);
#else
        // The scan stops at the name's terminator, within its buffer.
        const TextFieldScan scan =
            scanTextField(reinterpret_cast<const std::uint8_t*>(name.c_str()), kFieldWidth);
        if (!scan.ascii) {
            encodeConverted(name, field);
            return;
        }
        std::memcpy(field, name.c_str(), scan.length);
        std::memset(field + scan.length, 0, kFieldWidth - scan.length);
#endif
    }

private:
#if defined(HOOPSY_SSE2_DECODE)
    // As the scan and copies above, in two overlapping 16-byte blocks that cover the field,
    // read from the name's buffer, which is longer than a field: no call and no loop per
    // event. The bytes from the first NUL on are masked to zero.
    void encodeSse2(const PlayerName& name, std::uint8_t* field) {
        static_assert(PlayerName::kCapacity >= kFieldWidth);
        constexpr int kSecondAt = static_cast<int>(kFieldWidth) - 16;
        const char* chars = name.c_str();
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + kSecondAt));
        const TextFieldScan scan = scanTextFieldBlocks<kFieldWidth>(first, second);
        if (!scan.ascii) {
            encodeConverted(name, field);
            return;
        }
        const __m128i kept = _mm_set1_epi8(static_cast<char>(scan.length));
        const __m128i firstAt = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const __m128i secondAt = _mm_add_epi8(firstAt, _mm_set1_epi8(kSecondAt));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(field),
                         _mm_and_si128(first, _mm_cmplt_epi8(firstAt, kept)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(field + kSecondAt),
                         _mm_and_si128(second, _mm_cmplt_epi8(secondAt, kept)));
    }
#endif

    // Open addressing, kept at most half full: a game's names, two rosters' worth, each find
    // their own entry; the names beyond are converted at every event.
    static constexpr std::size_t kEntries = 128;
    static constexpr std::size_t kMaxKept = kEntries / 2;
    // Left unset until used: an encoder is made for every game encoded, most of whose
    // names need none of this.
    struct Entry {
        PlayerName name;
        std::array<std::uint8_t, kFieldWidth> field;
    };

    void encodeConverted(const PlayerName& name, std::uint8_t* field);

    std::array<bool, kEntries> used_{};
    std::array<Entry, kEntries> entries_;
    std::size_t kept_ = 0;
};
