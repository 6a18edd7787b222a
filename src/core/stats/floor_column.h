#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/stats/player_stat.h"

// A column of the figures from the time on the floor, shown after the value columns: a value
// per game, known when the games behind it kept what it needs. The export leaves these out,
// so its fields stay as they are.
struct FloorColumn {
    std::string_view sortName;
    std::string_view label;
    std::string_view fieldName;
    double PlayerStat::*value = nullptr;
    std::int32_t PlayerStat::*games = nullptr;

    bool known(const PlayerStat& s) const { return s.*games > 0; }
};

namespace floor_column {
constexpr int kCount = 2;
}  // namespace floor_column

// Minutes per game, then plus/minus per game.
const std::array<FloorColumn, floor_column::kCount>& floorColumns();
