#pragma once

#include <QRect>
#include <QString>

#include "core/records/game.h"

// The running scoresheet read cell by cell, as a screen reader reads it: one row per roster
// player; position, name, number, fouls, then the figures of the period being played and of
// the whole game. Rectangles are in the sheet's own coordinates.
namespace team_sheet_cells {

inline constexpr int kColumns = 15;

QString header(const Game& game, int column);
QString cell(const Game& game, Side side, int row, int column);
// The header's rectangle for row -1.
QRect rect(int row, int column);

}  // namespace team_sheet_cells
