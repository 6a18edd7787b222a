#include "gui/print/game_flow_block.h"

#include <QPainter>
#include <string>
#include <vector>

#include "desktop/widgets/column_text.h"

namespace game_flow_block {
namespace {

constexpr int kLabelPercent = 40;   // of a half, for the row labels
constexpr int kHalfGapPercent = 4;  // of the width, between the two halves

using Rows = std::vector<std::vector<std::string>>;

// Rows of cells from top down: the first cell a label at the left, the others centred in
// equal columns over the rest of the width.
void drawRows(QPainter& p, int left, int width, int top, const Rows& rows) {
    const int step = p.fontMetrics().height();
    const int labelWidth = width * kLabelPercent / 100;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        const int y = top + static_cast<int>(r) * step;
        if (row.empty()) {
            continue;
        }
        drawColumnText(p, left, labelWidth, y, QString::fromStdString(row[0]), ColumnAlign::Left);
        const int cells = static_cast<int>(row.size()) - 1;
        for (int c = 0; c < cells; ++c) {
            const int cellWidth = (width - labelWidth) / std::max(cells, 1);
            drawColumnText(p, left + labelWidth + c * cellWidth, cellWidth, y,
                           QString::fromStdString(row[static_cast<std::size_t>(c) + 1]),
                           ColumnAlign::Centre);
        }
    }
}

Rows figureTable(const GameFlow& flow, const Game& game) {
    Rows rows{{"", game.homeTeam.teamName, game.visitorTeam.teamName}};
    for (const game_flow::FigureRow& f : game_flow::figureRows(flow, game.usesHalves != 0)) {
        rows.push_back({f.label, f.home, f.visitor});
    }
    return rows;
}

}  // namespace

int height(int lineHeight) {
    return (kLines + kGapLines) * lineHeight;
}

void draw(QPainter& p, int left, int right, int top, const GameFlow& flow, const Game& game) {
    const int width = right - left;
    const int gap = width * kHalfGapPercent / 100;
    const int half = (width - gap) / 2;
    drawRows(p, left, half, top, game_flow::lineScoreRows(flow, game));
    // The lead line runs across its half, over the figures' table.
    const int rightLeft = left + half + gap;
    drawColumnText(p, rightLeft, half, top, QString::fromStdString(game_flow::leadLine(flow)),
                   ColumnAlign::Left);
    drawRows(p, rightLeft, half, top + p.fontMetrics().height(), figureTable(flow, game));
}

}  // namespace game_flow_block
