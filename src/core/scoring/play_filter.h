#pragma once

#include <limits>
#include <optional>
#include <string>

#include "core/scoring/play_by_play.h"

// Which lines of the play-by-play to show. A line is shown when its event or one of its
// follow-ups is of the team, by the player and of the type asked for, and its event lies in
// the periods asked for. The running score stays the whole game's.
struct PlayFilter {
    static constexpr int kAnyType = -1;

    std::optional<Side> team;
    std::optional<Side> playerSide;  // with playerName: whose player
    std::string playerName;
    int firstPeriod = std::numeric_limits<int>::min();
    int lastPeriod = std::numeric_limits<int>::max();
    int type = kAnyType;

    bool shows(const PlayByPlay& pbp, const PlayLine& line) const;
};
