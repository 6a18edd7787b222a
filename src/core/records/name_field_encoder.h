#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/records/decode_paths.h"
#include "core/records/player_name.h"
#include "core/records/text_field.h"

// Writes players' names as a file's name fields, for a game's events, each of which opens
// with one: an ASCII name is copied as it is; a name with letters outside ASCII is converted
// once and its field kept for the events that follow, since a game has few distinct names.
// Inline up to the conversion: a game of such names comes here at every event.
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
    // Open addressing, kept at most half full: a game's names, two rosters' worth, each find
    // their own entry; the names beyond are converted at every event.
    static constexpr int kEntryBits = 7;
    static constexpr std::size_t kEntries = std::size_t{1} << kEntryBits;
    static constexpr std::size_t kMaxKept = kEntries / 2;

#if defined(HOOPSY_SSE2_DECODE)
    static constexpr int kSecondAt = static_cast<int>(kFieldWidth) - 16;

    // As the scan and copies above, in two overlapping 16-byte blocks that cover the field,
    // read from the name's buffer, which is longer than a field: no call and no loop per
    // event. The bytes from the first NUL on are masked to zero. A name whose first 25 bytes
    // hold one outside ASCII (maybe only past its terminator) goes to the kept fields.
    void encodeSse2(const PlayerName& name, std::uint8_t* field) {
        static_assert(PlayerName::kCapacity >= kFieldWidth);
        const char* chars = name.c_str();
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + kSecondAt));
        if (_mm_movemask_epi8(_mm_or_si128(first, second)) != 0) {
            encodeOutsideAscii(name, field);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const auto nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, zero))) |
                          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(second, zero)))
                              << kSecondAt |
                          1U << (kFieldWidth - 1);  // at most the field's width less its last byte
        const auto length = static_cast<std::size_t>(std::countr_zero(nuls));
        storeField(_mm_and_si128(first, bytesBeforeMask(length, 0)),
                   _mm_and_si128(second, bytesBeforeMask(length, kSecondAt)), field);
    }
    static void storeField(__m128i first, __m128i second, std::uint8_t* field) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(field), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(field + kSecondAt), second);
    }

    // A name is found by its first kHeadBytes bytes as the name holds them (its size, then
    // its characters), those past its terminator cleared: they tell apart any two names of
    // up to kHeadBytes - 2 bytes, and a longer name is compared whole as well.
    static constexpr std::size_t kHeadBytes = 32;
    struct Head {
        __m128i low;
        __m128i high;
    };
    static Head headOf(const PlayerName& name) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&name);
        const std::size_t used = std::min(name.size() + 2, kHeadBytes);  // size, text, NUL
        return {_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)),
                              bytesBeforeMask(used, 0)),
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16)),
                              bytesBeforeMask(used, 16))};
    }
    static std::size_t slotOf(const Head& head) {
        __m128i folded = _mm_xor_si128(head.low, head.high);
        folded = _mm_xor_si128(folded, _mm_srli_si128(folded, 8));
        folded = _mm_xor_si128(folded, _mm_srli_si128(folded, 4));
        const auto h = static_cast<std::uint32_t>(_mm_cvtsi128_si32(folded));
        return static_cast<std::size_t>((h * 0x9E3779B1U) >> (32 - kEntryBits));
    }
    static bool same(const Head& a, const Head& b) {
        return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a.low, b.low),
                                               _mm_cmpeq_epi8(a.high, b.high))) == 0xFFFF;
    }

    void encodeOutsideAscii(const PlayerName& name, std::uint8_t* field) {
        const Head head = headOf(name);
        std::size_t at = slotOf(head);
        for (; used_[at]; at = (at + 1) % kEntries) {
            const Entry& entry = entries_[at];
            if (same(entry.head, head) &&
                (name.size() + 2 <= kHeadBytes || longNames_[at].name == name)) {
                storeField(entry.low, entry.high, field);
                return;
            }
        }
        convertAndKeep(name, head, at, field);
    }
    // A name not met before: converted, and kept in the free entry at while there is room.
    void convertAndKeep(const PlayerName& name, const Head& head, std::size_t at,
                        std::uint8_t* field);

    // Left unset until used: an encoder is made for every game encoded, most of whose
    // names need none of this. One cache line an entry.
    struct alignas(64) Entry {
        Head head;
        __m128i low;  // the field, as storeField writes it
        __m128i high;
    };
    static_assert(sizeof(Entry) == 64);
    // The whole name of each entry, for the names longer than a head; left unset until
    // used, in a union without his constructor.
    union UnsetName {
        UnsetName() {}
        PlayerName name;
    };
    std::array<UnsetName, kEntries> longNames_;
#else
    struct Entry {
        PlayerName name;
        std::array<std::uint8_t, kFieldWidth> field;
    };

    void encodeConverted(const PlayerName& name, std::uint8_t* field);
#endif

    std::array<bool, kEntries> used_{};
    std::array<Entry, kEntries> entries_;
    std::size_t kept_ = 0;
};
