#pragma once

// The game clock as a game's safekeeping stores it: whether the scorer keeps time at all,
// whether it runs, and the time left of the period's length, in tenths of a second.
struct ClockState {
    bool known = false;
    bool running = false;
    int remainingTenths = 0;
    int lengthTenths = 0;

    bool operator==(const ClockState&) const = default;
};
