#pragma once

#include <string>

// Made and attempted field goals of one part of a shot chart.
struct ZoneCount {
    int made = 0;
    int attempted = 0;

    // 0 to 100; 0 without attempts.
    double percent() const;
    // "40.0%" with one decimal, "-" without attempts.
    std::string percentText() const;
    // "12/30".
    std::string countText() const;
    bool operator==(const ZoneCount&) const = default;
};
