#include "core/records/clock_time.h"

#include "core/records/period.h"

namespace game_clock {

int periodLengthTenths(const ClockSettings& settings, bool halves, int periodIndex) {
    const int minutes = periodIndex >= period::kFirstOvertime ? settings.overtimeMinutes
                                                              : settings.periodMinutes(halves);
    return minutes * kTenthsPerMinute;
}

int tenthsOfStamp(std::uint16_t stamp) {
    return stamp == 0 ? -1 : stamp - 1;
}

}  // namespace game_clock
