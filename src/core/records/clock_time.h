#pragma once

#include <cstdint>

#include "core/records/clock_settings.h"

// The game clock's units and the times a game's records carry, for every layer that reads
// them (the clock itself runs in core/scoring).
namespace game_clock {

constexpr int kTenthsPerSecond = 10;
constexpr int kTenthsPerMinute = 60 * kTenthsPerSecond;

// The length of a period: regulation periods by the game's scheme, every overtime alike.
int periodLengthTenths(const ClockSettings& settings, bool halves, int periodIndex);
// The tenths left that an event's stamp records; -1 for an event without a time.
int tenthsOfStamp(std::uint16_t stamp);

}  // namespace game_clock
