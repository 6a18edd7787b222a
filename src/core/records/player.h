#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/records/byte_reader.h"
#include "core/records/decode_paths.h"
#include "core/records/player_name.h"

class ByteWriter;
class NameFieldDecoder;
class NameFieldEncoder;

namespace position {
constexpr std::int16_t kBench = 0;
constexpr std::int16_t kGuard = 1;
constexpr std::int16_t kCenter = 2;
constexpr std::int16_t kForward = 3;
constexpr int kCount = 4;
}  // namespace position

constexpr std::int16_t kNumberDoubleZero = -1;  // the uniform number "00"
constexpr int kFloorSlots = 5;

// One roster entry; the same 47 bytes open every game event.
struct Player {
    static constexpr std::size_t kNameWidth = PlayerName::kFieldWidth;
    static constexpr int kPeriodFlags = 8;
    static constexpr std::size_t kRecordSize = 47;

    PlayerName name;
    std::int16_t number = kNumberDoubleZero;
    std::array<std::int16_t, kPeriodFlags> playedInPeriod{};
    std::int16_t position = position::kBench;
    std::int16_t floorSlot = 0;  // 0 on the bench, 1..5 on the floor

    bool sameAs(const Player& other) const { return name == other.name && number == other.number; }
    bool operator==(const Player&) const = default;

    void write(ByteWriter& out) const;
    // The same, the name through names (see NameFieldEncoder).
    void write(ByteWriter& out, NameFieldEncoder& names) const;
    // The name through names (see NameFieldDecoder).
    static Player read(ByteReader& in, NameFieldDecoder& names);
    // Decodes a record from kRecordSize bytes known to be there. Inline: every event of a
    // game opens with one.
    void decode(const std::uint8_t* raw) {
        decode(raw, [](const std::uint8_t* field, PlayerName& n) { n.assignField(field); });
    }
    // The same, a name field with a byte outside ASCII given by convert, as in
    // PlayerName::decodeField.
    template <typename Convert>
    void decode(const std::uint8_t* raw, Convert&& convert);

private:
    void writeNumbers(ByteWriter& out) const;
};

template <typename Convert>
inline void Player::decode(const std::uint8_t* raw, Convert&& convert) {
    constexpr std::size_t kNumberAt = kNameWidth;
    constexpr std::size_t kFlagsAt = kNumberAt + 2;
    constexpr std::size_t kPositionAt = kFlagsAt + 2 * kPeriodFlags;
    constexpr std::size_t kSlotAt = kPositionAt + 2;
    // The numbers first: the stores that initialised them are then seen to be overwritten.
    if constexpr (decode_paths::kBlockCopy) {
        // The 16-bit fields lie in memory as in the file (asserted in player.cpp): one copy.
        std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(Player, number),
                    raw + kNumberAt, kRecordSize - kNumberAt);
    } else {
        number = decodeInt16(raw + kNumberAt);
        decodeInt16Array(raw + kFlagsAt, playedInPeriod);
        position = decodeInt16(raw + kPositionAt);
        floorSlot = decodeInt16(raw + kSlotAt);
    }
    name.decodeField(raw, convert);
}

// "Bench", "Guard", "Center", "Forward"; "Bench" for any other code.
std::string positionName(int code);
// "B", "G", "C", "F"; "NULL" for a code outside 0..3.
std::string positionLetter(int code);
// The position a floor slot gives; slot 0 (or any value outside 1..5) keeps current.
std::int16_t slotPosition(int slot, std::int16_t current);
// The uniform number as shown: "00" for -1, otherwise the decimal number.
std::string numberText(std::int16_t number);
// The same two characters wide ("%2d"), as labels and scoresheet rows line numbers up.
std::string paddedNumberText(std::int16_t number);
