#include "core/scoring/play_filter.h"

#include <algorithm>

namespace {

template <typename Test>
bool anyOf(const PlayLine& line, Test test) {
    return test(line.event) || std::any_of(line.followUps.begin(), line.followUps.end(), test);
}

}  // namespace

bool PlayFilter::shows(const PlayByPlay& pbp, const PlayLine& line) const {
    const int period = pbp.event(line.event).period;
    if (period < firstPeriod || period > lastPeriod) {
        return false;
    }
    if (team && !anyOf(line, [this](const EventRef& ref) { return ref.side == *team; })) {
        return false;
    }
    if (!playerName.empty() && !anyOf(line, [&](const EventRef& ref) {
            return (!playerSide || ref.side == *playerSide) &&
                   pbp.event(ref).type != event_type::kTimeOut &&
                   pbp.event(ref).player.name == playerName;
        })) {
        return false;
    }
    return type == kAnyType ||
           anyOf(line, [&](const EventRef& ref) { return pbp.event(ref).type == type; });
}
