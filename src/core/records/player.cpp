#include "core/records/player.h"

#include <type_traits>

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"
#include "core/records/name_field_decoder.h"
#include "core/records/name_field_encoder.h"

static_assert(std::is_trivially_copyable_v<Player>);
// decode copies the 16-bit fields as one block, which needs them in file order, unpadded.
static_assert(offsetof(Player, playedInPeriod) == offsetof(Player, number) + 2);
static_assert(offsetof(Player, position) ==
              offsetof(Player, playedInPeriod) + 2 * Player::kPeriodFlags);
static_assert(offsetof(Player, floorSlot) == offsetof(Player, position) + 2);
static_assert(offsetof(Player, floorSlot) + 2 - offsetof(Player, number) ==
              Player::kRecordSize - Player::kNameWidth);

void Player::write(ByteWriter& out) const {
    out.writeText(name, kNameWidth);
    writeNumbers(out);
}

void Player::write(ByteWriter& out, NameFieldEncoder& names) const {
    names.encode(name, out.extend(kNameWidth));
    writeNumbers(out);
}

void Player::writeNumbers(ByteWriter& out) const {
    if constexpr (std::endian::native == std::endian::little) {
        // The 16-bit fields lie in memory as in the file, as decode relies on too.
        out.writeRaw(&number, kRecordSize - kNameWidth);
        return;
    }
    out.writeInt16(number);
    for (std::int16_t flag : playedInPeriod) {
        out.writeInt16(flag);
    }
    out.writeInt16(position);
    out.writeInt16(floorSlot);
}

Player Player::read(ByteReader& in, NameFieldDecoder& names) {
    Player p;
    if (const std::uint8_t* raw = in.readRaw(kRecordSize)) {
        p.decode(raw, names);
    }
    return p;
}

std::string positionName(int code) {
    switch (code) {
        case position::kGuard:
            return "Guard";
        case position::kCenter:
            return "Center";
        case position::kForward:
            return "Forward";
        default:
            return "Bench";
    }
}

std::string positionLetter(int code) {
    switch (code) {
        case position::kBench:
            return "B";
        case position::kGuard:
            return "G";
        case position::kCenter:
            return "C";
        case position::kForward:
            return "F";
        default:
            return "NULL";
    }
}

std::int16_t slotPosition(int slot, std::int16_t current) {
    switch (slot) {
        case 1:
        case 2:
            return position::kGuard;
        case 3:
            return position::kCenter;
        case 4:
        case 5:
            return position::kForward;
        default:
            return current;
    }
}

std::string numberText(std::int16_t number) {
    return number == kNumberDoubleZero ? std::string("00") : std::to_string(number);
}

std::string paddedNumberText(std::int16_t number) {
    std::string text = numberText(number);
    return text.size() < 2 ? " " + text : text;
}
