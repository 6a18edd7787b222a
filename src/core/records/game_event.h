#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/records/decode_paths.h"
#include "core/records/event_codes.h"
#include "core/records/name_field_decoder.h"
#include "core/records/name_field_encoder.h"
#include "core/records/player.h"

class ByteReader;
class ByteWriter;

// One record of a file's event list, kRecordSize bytes known to be there, and the decoder of
// the list's names: what an event is built from in its place in a list.
struct EncodedEvent {
    const std::uint8_t* raw;
    NameFieldDecoder* names;
};

// One recorded event: a copy of the acting player and what he did.
struct GameEvent {
    static constexpr std::size_t kRecordSize = 71;

    // The event's own fields are set here rather than where they are declared, so that the
    // decoding constructor below leaves them for decode to write once: stores of defaults
    // before it were kept by the compiler and cost a long game's load about a sixth.
    GameEvent()
        : player(),
          type(event_type::kNoEvent),
          shotResult(0),
          shotX(0),
          shotY(0),
          foulKind(0),
          clock(0),
          technicalKind(0),
          order(0),
          reboundKind(0),
          goalTendKind(0),
          turnoverKind(0),
          period(0) {}
    // Decoded from kRecordSize bytes known to be there. A game's events are built this way
    // straight in their list: a value-initialised event would first be cleared whole, and a
    // decoded local copied in stalls on its own fresh stores. The player is not given his
    // defaults first either (see below): decode writes every byte of him that is read.
    explicit GameEvent(const std::uint8_t* raw) { decode(raw); }
    // The same, a name with letters outside ASCII converted through the record's decoder.
    // Implicit: std::vector's range insert builds the events of a list from their records
    // (EventRecordIterator), and needs the conversion also where it would assign.
    GameEvent(EncodedEvent record) { decode(record.raw, *record.names); }

    // In a union so that the decoding constructor can leave him unset: a player's defaults
    // were stored before decode and kept by the compiler, four stores an event.
    union {
        Player player;
    };
    std::int16_t type;
    std::int16_t shotResult;
    std::int16_t shotX;  // pixel in the 118 x 199 upright court picture
    std::int16_t shotY;
    std::int16_t foulKind;
    // The game clock when it was recorded: tenths of a second left in the period + 1; 0 when
    // the clock was off (and in every event recorded before the game kept it).
    std::uint16_t clock;
    std::int16_t technicalKind;
    // Place in the recording order of the whole game, both teams: 1, 2, 3, ...; 0 when not
    // known (events recorded before the game kept it). Gaps are allowed.
    std::uint16_t order;
    std::int16_t reboundKind;
    std::int16_t goalTendKind;
    std::int16_t turnoverKind;
    std::int16_t period;

    // The event's own fields in file order, for whatever handles them all alike.
    template <typename Event>
    static auto ownFieldsOf(Event& e) {
        return std::tie(e.type, e.shotResult, e.shotX, e.shotY, e.foulKind, e.clock,
                        e.technicalKind, e.order, e.reboundKind, e.goalTendKind, e.turnoverKind,
                        e.period);
    }
    // Written out: a union member has no compiler-made comparison.
    bool operator==(const GameEvent& other) const {
        return player == other.player && ownFieldsOf(*this) == ownFieldsOf(other);
    }

    void write(ByteWriter& out) const;
    // Writes the kRecordSize bytes of the record to raw; names through names, which keeps
    // the fields of the game's names that need converting. Inline: a game's event lists are
    // written in a tight loop.
    void encode(std::uint8_t* raw, NameFieldEncoder& names) const {
        if constexpr (std::endian::native == std::endian::little) {
            names.encode(player.name, raw);
            // From the player's number to the period, in memory as in the file.
            std::memcpy(raw + Player::kNameWidth,
                        reinterpret_cast<const unsigned char*>(this) + offsetof(GameEvent, player) +
                            offsetof(Player, number),
                        kRecordSize - Player::kNameWidth);
        } else {
            encodeFieldByField(raw);
        }
    }
    static GameEvent read(ByteReader& in);
    // Decodes a record from kRecordSize bytes known to be there. Inline: a game's event
    // lists are read in a tight loop.
    void decode(const std::uint8_t* raw) {
        decode(raw, [](const std::uint8_t* field, PlayerName& name) { name.assignField(field); });
    }
    // The same, a name field with a byte outside ASCII given by convert, as in
    // PlayerName::decodeField.
    template <typename Convert>
    void decode(const std::uint8_t* raw, Convert&& convert);

private:
    void encodeFieldByField(std::uint8_t* raw) const;
};

// What the union and decode's block copy rely on: offsetof is defined for both; the player
// may be left unset and is copied as bytes, so he needs no constructor or destructor of the
// union's; and the copy from his number on ends inside the event.
static_assert(std::is_standard_layout_v<GameEvent> && std::is_standard_layout_v<Player>);
static_assert(std::is_trivially_copyable_v<Player> && std::is_trivially_destructible_v<Player>);
static_assert(offsetof(GameEvent, player) + offsetof(Player, number) + GameEvent::kRecordSize -
                  Player::kNameWidth <=
              sizeof(GameEvent));

template <typename Convert>
inline void GameEvent::decode(const std::uint8_t* raw, Convert&& convert) {
    constexpr std::size_t kNumbersAt = Player::kNameWidth;
    if constexpr (decode_paths::kBlockCopy) {
        // From the player's number to the period, the 16-bit fields lie in memory as in the
        // file (asserted in game_event.cpp): one copy, which also lets the compiler drop the
        // stores that initialised them. The numbers first, for the same reason.
        std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(GameEvent, player) +
                        offsetof(Player, number),
                    raw + kNumbersAt, kRecordSize - kNumbersAt);
        player.name.decodeField(raw, convert);
    } else {
        player.decode(raw);
        player.name.decodeField(raw, convert);
        const std::uint8_t* f = raw + Player::kRecordSize;
        std::apply([&f](auto&... field) { ((field = decodeInt16(f), f += 2), ...); },
                   ownFieldsOf(*this));
    }
}

// Clears the six kind fields and stores kind in the one that belongs to the event's type.
void setEventKind(GameEvent& event, std::int16_t kind);
// The value of the kind field belonging to the event's type (0 for types without one).
std::int16_t eventKind(const GameEvent& event);
// The display text of that kind field; empty for types without a kind field.
std::string kindName(const GameEvent& event);
