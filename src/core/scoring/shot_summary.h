#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/game_event.h"

// A player's shooting figures as the scoresheet and the box score show them. Missed field
// goals are not counted here.
struct ShotSummary {
    int madeTwos = 0;
    int madeThrees = 0;
    int freeThrowsAttempted = 0;
    int freeThrowsMade = 0;
    int points = 0;

    // Adds the event when it is a shot these figures count.
    void count(const GameEvent& event);

    bool operator==(const ShotSummary&) const = default;
};

// The figures of the player with exactly this name over one event list: the events of one
// period, or every event when period is empty.
ShotSummary shotSummary(std::string_view name, const std::vector<GameEvent>& events,
                        std::optional<int> period = std::nullopt);
