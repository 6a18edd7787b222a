#pragma once

#include <string_view>
#include <vector>

#include "core/records/game_event.h"

// A player's fouls as boxes on the scoresheet and the box score: the counts stop at the
// number of boxes there are.
struct FoulSummary {
    static constexpr int kPersonalBoxes = 6;
    static constexpr int kTechnicalBoxes = 2;

    int personal = 0;   // fouls of any kind, 0..6
    int technical = 0;  // Player Technical only, 0..2

    // Adds the event when it is a foul these count, past the boxes too.
    void count(const GameEvent& event);
    // The counts stopped at the boxes.
    FoulSummary boxed() const;

    bool operator==(const FoulSummary&) const = default;
};

// The fouls of the player with exactly this name over the whole event list.
FoulSummary foulSummary(std::string_view name, const std::vector<GameEvent>& events);
