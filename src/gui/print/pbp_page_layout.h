#pragma once

#include <array>
#include <cstddef>

// The play-by-play printout's page arithmetic, in device units of the page.
namespace pbp_page {

// Period, team, player, what happened, score.
constexpr std::size_t kColumns = 5;

// The left edges of the columns and the right edge of the last, for a page width.
std::array<int, kColumns + 1> columnEdges(int pageWidth);

// Lines a page holds between top and bottom of line height lineHeight; at least one, so
// that every page moves the printout on however small the page.
int linesPerPage(int top, int bottom, int lineHeight);

// Pages the lines take; one for none, which still prints its header.
int pageCount(std::size_t lines, int perPage);

}  // namespace pbp_page
