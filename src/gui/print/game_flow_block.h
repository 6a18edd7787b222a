#pragma once

#include "core/scoring/game_flow.h"

class QPainter;

// The line score and the game-flow figures as printed under the header of a printout's first
// page: the line score with team fouls and time outs on the left half, the figures of both
// teams on the right, in the painter's font.
namespace game_flow_block {

// Lines of text the block takes, and the gap under it, in lines.
constexpr int kLines = 7;
constexpr int kGapLines = 1;

// The block's height for the painter's font's line height.
int height(int lineHeight);

void draw(QPainter& painter, int left, int right, int top, const GameFlow& flow, const Game& game);

}  // namespace game_flow_block
