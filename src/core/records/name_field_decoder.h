#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/player_name.h"

// Converts the name fields of a game's events that hold letters outside ASCII, each distinct
// field once: a game has few distinct names, and every event carries one. Called as
// PlayerName::decodeField's convert.
class NameFieldDecoder {
public:
    static constexpr std::size_t kFieldWidth = PlayerName::kFieldWidth;

    void operator()(const std::uint8_t* raw, std::size_t length, PlayerName& name);

private:
    // The field's text bytes, zeros after them: two fields are the same name when these are.
    using Key = std::array<std::uint64_t, 3>;
    static_assert(sizeof(Key) >= kFieldWidth - 1);

    // Open addressing, kept at most half full; the names beyond are converted every time.
    static constexpr int kEntryBits = 7;
    static constexpr std::size_t kEntries = std::size_t{1} << kEntryBits;
    static constexpr std::size_t kMaxKept = kEntries / 2;
    // Left unset until used: a decoder is made for every game read.
    struct Entry {
        Key key;
        PlayerName name;
    };

    std::array<bool, kEntries> used_{};
    std::array<Entry, kEntries> entries_;
    std::size_t kept_ = 0;
};
