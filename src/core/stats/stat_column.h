#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/stats/player_stat.h"

// A sort order of the statistics table: the index of a column in key order.
using SortKey = int;

namespace sort_key {
constexpr SortKey kGamesPlayed = 0;
constexpr SortKey kTotalPoints = 2;
constexpr SortKey kAssists = 16;
constexpr SortKey kTurnoversPerGame = 30;
constexpr int kCount = 31;
// The order the statistics window starts with and returns to after accumulation.
constexpr SortKey kDefault = kTotalPoints;
constexpr bool valid(SortKey key) {
    return key >= 0 && key < kCount;
}
}  // namespace sort_key

// The label of the name column and the name of the team's totals line.
constexpr std::string_view kPlayerLabel = "PLAYER";
constexpr std::string_view kTotalsName = "TEAM TOTALS";

// One value column of the statistics: its names in the table, the sort list, the export
// header and PlayerStat, and where its value lives (a counter or a derived value).
struct StatColumn {
    std::string_view sortName;
    std::string_view label;
    std::string_view exportHeader;
    std::string_view fieldName;
    std::int32_t PlayerStat::*counter = nullptr;
    float PlayerStat::*derived = nullptr;

    bool isCounter() const { return counter != nullptr; }
    // Both kinds widen to double exactly, so comparing these compares the fields themselves.
    double value(const PlayerStat& s) const {
        return isCounter() ? static_cast<double>(s.*counter) : static_cast<double>(s.*derived);
    }
};

// The 31 value columns in key order, which is also the order of the table and the export.
const std::array<StatColumn, sort_key::kCount>& statColumns();
const StatColumn& statColumn(SortKey key);
// The keys in the order of PlayerStat's fields (the counters first, then the rates).
const std::array<SortKey, sort_key::kCount>& fieldOrder();
// The key of a sort name, or -1.
SortKey sortKeyNamed(std::string_view sortName);
