#include "gui/print/pbp_page_layout.h"

#include <algorithm>

namespace pbp_page {
namespace {

constexpr int kMarginPercent = 3;
// Where each column starts, in hundredths of the width between the margins.
constexpr std::array<int, kColumns + 1> kEdgePercent = {0, 5, 21, 38, 91, 100};

}  // namespace

std::array<int, kColumns + 1> columnEdges(int pageWidth) {
    const int margin = pageWidth * kMarginPercent / 100;
    const int inner = pageWidth - 2 * margin;
    std::array<int, kColumns + 1> edges{};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i] = margin + inner * kEdgePercent[i] / 100;
    }
    return edges;
}

int linesPerPage(int top, int bottom, int lineHeight) {
    return lineHeight <= 0 ? 1 : std::max(1, (bottom - top) / lineHeight);
}

int pageCount(std::size_t lines, int perPage) {
    const auto per = static_cast<std::size_t>(std::max(perPage, 1));
    return std::max(1, static_cast<int>((lines + per - 1) / per));
}

}  // namespace pbp_page
