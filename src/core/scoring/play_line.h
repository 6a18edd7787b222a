#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/event_order.h"
#include "core/scoring/follow_ups.h"

// One line of the play-by-play: an event and the follow-ups that answer it (an assist on a
// made basket, a block and the rebound of a miss, the steal of a turnover), with the running
// score after it.
struct PlayLine {
    EventRef event;
    FollowUps followUps;
    std::uint32_t place = 0;  // where the event stands in event_order::inOrder
    int points = 0;           // what the event scored for its side
    int homeScore = 0;
    int visitorScore = 0;

    // Places in event_order::inOrder just before the line and just after its last follow-up.
    std::size_t placeBefore() const { return place; }
    std::size_t placeAfter() const { return place + 1 + followUps.size(); }
};
