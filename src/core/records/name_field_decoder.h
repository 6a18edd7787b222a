#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/records/player_name.h"

// Converts the name fields of a game's events that hold bytes outside ASCII, each distinct
// field once: a game has few distinct names, and every event carries one. Called as
// PlayerName::decodeField's convert; inline up to the conversion, since a game of such names
// comes here at every event.
class NameFieldDecoder {
public:
    static constexpr std::size_t kFieldWidth = PlayerName::kFieldWidth;

    // Gives name the name of the field at raw, as PlayerName::assignField would.
    void operator()(const std::uint8_t* raw, PlayerName& name) {
        const Key key = keyOf(raw);
        std::size_t at = slotOf(key);
        for (; used_[at]; at = (at + 1) % kEntries) {
            if (same(entries_[at].key, key)) {
                name.assignUsedBytes(entries_[at].name);
                return;
            }
        }
        convertAndKeep(raw, at, name);
    }

private:
    // The field's text bytes as they stand, whatever follows the terminator: fields of the
    // same bytes are the same name. A field written with other bytes after its terminator
    // takes an entry of its own, which does no harm.
    using Key = std::array<std::uint64_t, 3>;
    static_assert(sizeof(Key) == kFieldWidth - 1, "every byte a name's text can take");

    // Open addressing, kept at most half full; the names beyond are converted every time.
    static constexpr int kEntryBits = 7;
    static constexpr std::size_t kEntries = std::size_t{1} << kEntryBits;
    static constexpr std::size_t kMaxKept = kEntries / 2;
    // Left unset until used, the name too (in a union, without his constructor): a decoder
    // is made for every game read. A power of two long, so that an entry's place is one shift.
    struct alignas(128) Entry {
        Entry() {}
        Key key;
        union {
            PlayerName name;
        };
    };
    static_assert(sizeof(Entry) == 128);

    // Word by word: one copy of the whole was built on the stack and read back in words.
    static Key keyOf(const std::uint8_t* raw) {
        Key key;
        for (std::size_t i = 0; i < key.size(); ++i) {
            std::memcpy(&key[i], raw + i * sizeof key[i], sizeof key[i]);
        }
        return key;
    }
    // Word by word, without a call: the key stays in registers.
    static bool same(const Key& a, const Key& b) {
        return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
    }
    static std::size_t slotOf(const Key& key) {
        // Every byte once, each word's in its own place: the multiplication carries them up
        // into the bits taken. The byte order of the words only moves the slots about.
        constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(((key[0] ^ key[1] ^ key[2]) * kMix) >> (64 - kEntryBits));
    }
    // A field not met before: converted, and kept in the free entry at while there is room.
    // Its key is taken again there, so that the one above never leaves the registers.
    void convertAndKeep(const std::uint8_t* raw, std::size_t at, PlayerName& name);

    std::array<bool, kEntries> used_{};
    std::array<Entry, kEntries> entries_;
    std::size_t kept_ = 0;
};
