#include "core/stats/floor_column.h"

namespace {

using S = PlayerStat;

constexpr std::array<FloorColumn, floor_column::kCount> kColumns = {{
    {"Minutes Per Game", "MIN", "minutes", &S::minutesPerGame, &S::minutesGames},
    {"Plus/Minus Per Game", "+/-", "plusMinus", &S::plusMinusPerGame, &S::floorGames},
}};

}  // namespace

const std::array<FloorColumn, floor_column::kCount>& floorColumns() {
    return kColumns;
}
