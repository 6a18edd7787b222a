#pragma once

// A span of period indexes, first..last inclusive, over which team fouls or time outs are
// counted. Empty when last is below first.
struct PeriodWindow {
    int first = 0;
    int last = -1;

    bool contains(int period) const { return period >= first && period <= last; }
    bool operator==(const PeriodWindow&) const = default;
};
