#pragma once

#include <QRect>
#include <QString>

#include "core/records/game.h"
#include "core/records/lineup_figures.h"

// The running scoresheet read cell by cell, as a screen reader reads it: one row per roster
// player; position, name, number, fouls, then the figures of the period being played and of
// the whole game, and the minutes and plus/minus where the game knows them. Rectangles are in
// the sheet's own coordinates.
namespace team_sheet_cells {

inline constexpr int kColumns = 15;

// kColumns, and one more for each floor column the figures give.
int columnCount(const GameLineupFigures& floor);
QString header(const Game& game, int column, const GameLineupFigures& floor);
QString cell(const Game& game, Side side, int row, int column, const GameLineupFigures& floor);
// The header's rectangle for row -1.
QRect rect(int row, int column, const GameLineupFigures& floor);

}  // namespace team_sheet_cells
