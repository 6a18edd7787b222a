#include "records/game_event.h"

#include "records/byte_reader.h"
#include "records/byte_writer.h"

namespace {

// The kind field a type uses, or nullptr for types without one.
template <typename Event>
auto kindField(Event& e) -> decltype(&e.shotResult) {
    // Event is deduced as const when eventKind calls and as non-const when setEventKind does, so
    // one switch yields a read-only or a writable pointer.
    switch (e.type) {
        case event_type::kShot:
            return &e.shotResult;
        case event_type::kFoul:
            return &e.foulKind;
        case event_type::kTechnicalFoul:
            return &e.technicalKind;
        case event_type::kRebound:
            return &e.reboundKind;
        case event_type::kGoalTend:
            return &e.goalTendKind;
        case event_type::kTurnover:
            return &e.turnoverKind;
        default:
            return nullptr;
    }
}

}  // namespace

void GameEvent::write(ByteWriter& out) const {
    player.write(out);
    for (std::int16_t v : {type, shotResult, shotX, shotY, foulKind, reserved1, technicalKind,
                           reserved2, reboundKind, goalTendKind, turnoverKind, period}) {
        out.writeInt16(v);
    }
}

GameEvent GameEvent::read(ByteReader& in) {
    GameEvent e;
    // When the reader has no whole record to give, the event keeps its defaults, with type
    // kNoEvent.
    if (const std::uint8_t* raw = in.readRaw(kRecordSize)) {
        e.decode(raw);
    }
    return e;
}

void GameEvent::decode(const std::uint8_t* raw) {
    player.decode(raw);
    const std::uint8_t* f = raw + Player::kRecordSize;
    type = decodeInt16(f);
    shotResult = decodeInt16(f + 2);
    shotX = decodeInt16(f + 4);
    shotY = decodeInt16(f + 6);
    foulKind = decodeInt16(f + 8);
    reserved1 = decodeInt16(f + 10);
    technicalKind = decodeInt16(f + 12);
    reserved2 = decodeInt16(f + 14);
    reboundKind = decodeInt16(f + 16);
    goalTendKind = decodeInt16(f + 18);
    turnoverKind = decodeInt16(f + 20);
    period = decodeInt16(f + 22);
}

void setEventKind(GameEvent& event, std::int16_t kind) {
    // The type must be set before this call, since it selects the field. Clearing all six first
    // leaves no kind behind from an earlier type.
    event.shotResult = event.foulKind = event.technicalKind = 0;
    event.reboundKind = event.goalTendKind = event.turnoverKind = 0;
    if (std::int16_t* field = kindField(event)) {
        *field = kind;
    }
}

std::int16_t eventKind(const GameEvent& event) {
    const std::int16_t* field = kindField(event);
    return field ? *field : std::int16_t{0};
}

std::string kindName(const GameEvent& event) {
    // These cases mirror those in kindField; a type added to one must be added to the other.
    switch (event.type) {
        case event_type::kShot:
            return shotResultName(event.shotResult);
        case event_type::kFoul:
            return foulKindName(event.foulKind);
        case event_type::kTechnicalFoul:
            return technicalKindName(event.technicalKind);
        case event_type::kRebound:
            return reboundKindName(event.reboundKind);
        case event_type::kGoalTend:
            return goalTendKindName(event.goalTendKind);
        case event_type::kTurnover:
            return turnoverKindName(event.turnoverKind);
        default:
            return {};
    }
}
