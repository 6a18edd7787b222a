#include "core/records/game_event.h"

#include <tuple>
#include <type_traits>

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"

static_assert(std::is_trivially_copyable_v<GameEvent>);
// decode copies the player's 16-bit fields and the event's that follow them as one block,
// which needs them in file order, unpadded (Player's own are asserted in player.cpp).
static_assert(offsetof(GameEvent, player) + sizeof(Player) == offsetof(GameEvent, type));
static_assert(sizeof(Player) == offsetof(Player, floorSlot) + sizeof(Player::floorSlot));
static_assert(offsetof(GameEvent, period) + 2 - offsetof(GameEvent, type) ==
              GameEvent::kRecordSize - Player::kRecordSize);

namespace {

// The kind field a type uses, or nullptr for types without one.
template <typename Event>
auto kindField(Event& e) -> decltype(&e.shotResult) {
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
    if constexpr (std::endian::native == std::endian::little) {
        // In memory as in the file, as decode relies on.
        out.writeRaw(&type, kRecordSize - Player::kRecordSize);
        return;
    }
    std::apply([&out](auto... field) { (out.writeInt16(field), ...); }, ownFieldsOf(*this));
}

void GameEvent::encodeFieldByField(std::uint8_t* raw) const {
    ByteWriter out;
    write(out);
    std::memcpy(raw, out.bytes().data(), kRecordSize);
}

GameEvent GameEvent::read(ByteReader& in) {
    GameEvent e;
    if (const std::uint8_t* raw = in.readRaw(kRecordSize)) {
        e.decode(raw);
    }
    return e;
}

void setEventKind(GameEvent& event, std::int16_t kind) {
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
