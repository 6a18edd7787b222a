#pragma once

#include <string>

// What the feed says of the game clock: known only once the scorer keeps one, then whether
// it runs and the tenths left of the period's length.
struct LiveClock {
    bool known = false;
    bool running = false;
    int remainingTenths = 0;
    int lengthTenths = 0;

    bool operator==(const LiveClock&) const = default;
};

// "7:42" for whole seconds, "0:08.4" in the last minute.
std::string clockText(int tenths);
