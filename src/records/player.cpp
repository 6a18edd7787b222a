#include "records/player.h"

#include "records/byte_reader.h"
#include "records/byte_writer.h"

void Player::write(ByteWriter& out) const {
    out.writeText(name, kNameWidth);
    out.writeInt16(number);
    // This order must match the offsets in decode, which finds the position right after the eighth
    // flag.
    for (std::int16_t flag : playedInPeriod) {
        out.writeInt16(flag);
    }
    out.writeInt16(position);
    out.writeInt16(floorSlot);
}

Player Player::read(ByteReader& in) {
    Player p;
    p.name = in.readText(kNameWidth);
    p.number = in.readInt16();
    for (std::int16_t& flag : p.playedInPeriod) {
        flag = in.readInt16();
    }
    p.position = in.readInt16();
    p.floorSlot = in.readInt16();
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
            // A player sent to the bench thus does not lose the position he came with.
            return current;
    }
}

std::string numberText(std::int16_t number) {
    // -1 keeps "00" apart from the number 0, which is shown as "0".
    return number == kNumberDoubleZero ? std::string("00") : std::to_string(number);
}
