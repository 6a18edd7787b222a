#include "gui/print/t_game_out.h"

#include <QPainter>

#include "gui/print/box_score_page.h"

TGameOut::TGameOut(const Game& game, box_score::TeamChoice choice, QString title,
                   const PrintDate& date, ThreePointArc threePointArc)
    : game_(game),
      choice_(choice),
      title_(std::move(title)),
      date_(date),
      flow_(game_flow::of(PlayByPlay(game), threePointArc)) {}

bool TGameOut::hasPage(int page) const {
    return page == 1 || (page > 1 && page <= static_cast<int>(pages_.size()));
}

void TGameOut::plan(QPainter& painter, const QRect& pageRect) {
    using namespace box_score;
    const Tools tools = toolsFor(pageRect.width(), game_.usesHalves);
    // How many rows fit does not depend on the number of blocks.
    const Fonts fonts = fontsFor(tools);
    const Geometry geo(pageRect.width(), pageRect.height(), measure(painter, fonts), 1);
    const Geometry first(pageRect.width(), pageRect.height(), measure(painter, fonts), 1,
                         flowBlockHeight(painter, fonts));
    pages_ = pagePlan(choice_, static_cast<int>(game_.homeTeam.roster.players.size()),
                      static_cast<int>(game_.visitorTeam.roster.players.size()), geo.rowsPerPage(),
                      first.rowsPerPage());
    plannedFor_ = pageRect.size();
}

void TGameOut::printPage(QPainter& painter, int page, const QRect& pageRect) {
    if (pages_.empty() || plannedFor_ != pageRect.size()) {
        plan(painter, pageRect);
    }
    if (page < 1 || page > static_cast<int>(pages_.size())) {
        return;
    }
    box_score::render(painter, pageRect,
                      {game_, pages_[static_cast<std::size_t>(page - 1)], page, date_,
                       page == 1 ? &flow_ : nullptr});
}
