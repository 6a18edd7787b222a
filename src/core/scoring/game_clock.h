#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/clock_settings.h"
#include "core/records/clock_state.h"

// The game clock of the period being played, counting down in tenths of a second. It reads no
// wall clock: every call is given the time of a monotonic clock in milliseconds, so the screen
// drives it from a timer of its event loop and tests drive it with numbers. It is off (not
// known) until the scorer first starts it, and then it stays known for the rest of the game.
class GameClock {
public:
    using Millis = std::int64_t;

    using State = ClockState;

    // A clock for a period of the given length, stopped and full, not yet known.
    explicit GameClock(int lengthTenths = 0);

    bool known() const { return state_.known; }
    bool running() const { return state_.running; }
    int lengthTenths() const { return state_.lengthTenths; }
    // The time left at now; a running clock never goes below 0.
    int remainingTenths(Millis now) const;

    void start(Millis now);
    void stop(Millis now);
    void toggle(Millis now);
    // Sets the time left, kept within 0 and the period's length; a running clock runs on.
    void set(int tenths, Millis now);
    void adjust(int deltaTenths, Millis now) { set(remainingTenths(now) + deltaTenths, now); }
    // A new period: the full length, stopped.
    void newPeriod(int lengthTenths, Millis now);
    // Stops a running clock that has reached 0; true once, at the tick that stops it.
    bool expire(Millis now);

    State state(Millis now) const;
    void restore(const State& state, Millis now);

private:
    State state_;  // remainingTenths as of anchor_ while running
    Millis anchor_ = 0;
};

namespace game_clock {

constexpr int kTenthsPerSecond = 10;
constexpr int kTenthsPerMinute = 60 * kTenthsPerSecond;
// The time the clock shows: "7:42", and with tenths under a minute, "42.3".
std::string format(int tenths);
// Reads a time as the scorer types it: "7:42", "42.3" or "42" (seconds); false for anything
// else. The result may lie beyond a period's length; the clock keeps it within.
bool parse(std::string_view text, int& tenths);
// The length of a period: regulation periods by the game's scheme, every overtime alike.
int periodLengthTenths(const ClockSettings& settings, bool halves, int periodIndex);
// An event's stamp in its record: tenths left in the period + 1, 0 when the clock is off.
std::uint16_t stampOf(const GameClock& clock, GameClock::Millis now);
// The stamp of the clock as last kept in a game's lineup record.
std::uint16_t stampOf(const ClockState& clock);
// The tenths left that a stamp records; -1 for an event without a time.
int tenthsOfStamp(std::uint16_t stamp);

}  // namespace game_clock
