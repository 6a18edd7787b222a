#pragma once

#include <QFont>

#include "core/scoring/game_flow.h"
#include "gui/print/box_score_layout.h"
#include "gui/print/page_header_layout.h"

class QPainter;
class QRect;

// One page of the printed box score: header, the team's table of players, final score.
namespace box_score {

struct Fonts {
    QFont body;
    QFont small;
    QFont title;
};
Fonts fontsFor(const Tools& tools);
// The layout's font measures as the painter's device gives them.
Measures measure(QPainter& painter, const Fonts& fonts);

struct PageView {
    const Game& game;
    Page page;
    int pageNumber = 1;
    PrintDate date;
    // The line score and game flow, printed under the header of the page that has them.
    const GameFlow* flow = nullptr;
};

// How far the game-flow block moves the table down on its page.
int flowBlockHeight(QPainter& painter, const Fonts& fonts);

// Draws the page into pageRect, the printable area, in device units.
void render(QPainter& painter, const QRect& pageRect, const PageView& view);

}  // namespace box_score
