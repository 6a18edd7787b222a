#include "core/live/live_clock.h"

#include <cstdio>

namespace {
constexpr int kTenthsPerSecond = 10;
constexpr int kSecondsPerMinute = 60;
constexpr int kTenthsPerMinute = kTenthsPerSecond * kSecondsPerMinute;
}  // namespace

std::string clockText(int tenths) {
    if (tenths < 0) {
        tenths = 0;
    }
    char text[32];
    if (tenths < kTenthsPerMinute) {
        std::snprintf(text, sizeof text, "0:%02d.%d", tenths / kTenthsPerSecond,
                      tenths % kTenthsPerSecond);
    } else {
        const int seconds = tenths / kTenthsPerSecond;
        std::snprintf(text, sizeof text, "%d:%02d", seconds / kSecondsPerMinute,
                      seconds % kSecondsPerMinute);
    }
    return text;
}
