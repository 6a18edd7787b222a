#include "core/records/game_header.h"

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"
#include "core/records/record_limits.h"

using record_limits::kTextWidth;

std::string GameHeader::dateText() const {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

void GameHeader::write(ByteWriter& out) const {
    for (const std::string* text :
         {&court, &referee1, &referee2, &referee3, &referee4, &homeTeamName, &visitorTeamName}) {
        out.writeText(*text, kTextWidth);
    }
    out.writeInt16(reserved1);
    out.writeInt16(reserved2);
    out.writeInt16(year);
    out.writeUInt8(day);
    out.writeUInt8(month);
    out.writeInt16(minute);
    out.writeInt16(hour);
    out.writeInt16(reserved3);
    out.writeInt16(reserved4);
    out.writeInt16(season);
}

GameHeader GameHeader::read(ByteReader& in) {
    GameHeader h;
    for (std::string* text : {&h.court, &h.referee1, &h.referee2, &h.referee3, &h.referee4,
                              &h.homeTeamName, &h.visitorTeamName}) {
        *text = in.readText(kTextWidth);
    }
    h.reserved1 = in.readInt16();
    h.reserved2 = in.readInt16();
    h.year = in.readInt16();
    h.day = in.readUInt8();
    h.month = in.readUInt8();
    h.minute = in.readInt16();
    h.hour = in.readInt16();
    h.reserved3 = in.readInt16();
    h.reserved4 = in.readInt16();
    h.season = in.readInt16();
    return h;
}
