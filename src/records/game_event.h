#pragma once

#include <cstdint>
#include <string>

#include "records/event_codes.h"
#include "records/player.h"

class ByteReader;
class ByteWriter;

// One recorded event: a copy of the acting player and what he did.
struct GameEvent {
    static constexpr std::size_t kRecordSize = 71;

    Player player;
    std::int16_t type = event_type::kNoEvent;
    std::int16_t shotResult = 0;
    std::int16_t shotX = 0;  // pixel in the 118 x 199 upright court picture
    std::int16_t shotY = 0;
    std::int16_t foulKind = 0;
    std::int16_t reserved1 = 0;
    std::int16_t technicalKind = 0;
    std::int16_t reserved2 = 0;
    std::int16_t reboundKind = 0;
    std::int16_t goalTendKind = 0;
    std::int16_t turnoverKind = 0;
    std::int16_t period = 0;

    bool operator==(const GameEvent&) const = default;

    void write(ByteWriter& out) const;
    static GameEvent read(ByteReader& in);
    // Decodes a record from kRecordSize bytes known to be there.
    void decode(const std::uint8_t* raw);
};

// Clears the six kind fields and stores kind in the one that belongs to the event's type.
void setEventKind(GameEvent& event, std::int16_t kind);
// The value of the kind field belonging to the event's type (0 for types without one).
std::int16_t eventKind(const GameEvent& event);
// The display text of that kind field; empty for types without a kind field.
std::string kindName(const GameEvent& event);
