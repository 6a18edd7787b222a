#include "gui/print/t_pbp_out.h"

#include "desktop/platform/local_text.h"
#include "desktop/platform/record_text.h"

#include <QPainter>

#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/print/box_score_page.h"
#include "gui/print/page_header.h"
#include "gui/print/pbp_page_layout.h"

namespace {

// In body lines, as the box score places its title and table.
constexpr int kTitleLine = 4;
constexpr int kHeadingLine = 6;
constexpr int kFirstLine = 7;
constexpr int kBottomLines = 3;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

struct PageTools {
    box_score::Fonts fonts;
    int line = 0;
    int top = 0;
    int bottom = 0;
};

PageTools toolsFor(QPainter& painter, const QRect& pageRect, bool usesHalves) {
    PageTools t{box_score::fontsFor(box_score::toolsFor(pageRect.width(), usesHalves))};
    t.line = QFontMetrics(t.fonts.body, painter.device()).height();
    t.top = kFirstLine * t.line;
    t.bottom = pageRect.height() - kBottomLines * t.line;
    return t;
}

}  // namespace

TPbpOut::TPbpOut(const Game& game, const PlayFilter& filter, QString title, const PrintDate& date)
    : pbp_(game), title_(std::move(title)), date_(date) {
    for (const PlayLine& line : pbp_.lines()) {
        if (filter.shows(pbp_, line)) {
            lines_.push_back(&line);
        }
    }
}

bool TPbpOut::hasPage(int page) const {
    return page == 1 ||
           (page > 1 && perPage_ > 0 && page <= pbp_page::pageCount(lines_.size(), perPage_));
}

void TPbpOut::printPage(QPainter& p, int page, const QRect& pageRect) {
    const Game& game = pbp_.game();
    const PageTools t = toolsFor(p, pageRect, game.usesHalves != 0);
    perPage_ = pbp_page::linesPerPage(t.top, t.bottom, t.line);
    p.save();
    p.translate(pageRect.topLeft());
    p.setPen(Qt::black);
    const int smallLine = QFontMetrics(t.fonts.small, p.device()).height();
    p.setFont(t.fonts.small);
    page_header::draw(p, pageRect.width(), smallLine, page, date_);
    page_header::drawIndented(
        p, 3 * smallLine,
        text(box_score::gameLine(
            game.header, fromQt(localDate(game.header.year, game.header.month, game.header.day)))));
    p.setFont(t.fonts.title);
    drawTextCentred(p, 0, pageRect.width(), kTitleLine * t.line, QString::fromLatin1(kTitle));
    p.setFont(t.fonts.body);
    if (pbp_.estimated()) {
        drawTextCentred(p, 0, pageRect.width(), (kTitleLine + 1) * t.line + t.line / 2,
                        QString::fromLatin1(kEstimated));
    }
    const auto edges = pbp_page::columnEdges(pageRect.width());
    const auto drawCells = [&](const std::array<std::string, pbp_page::kColumns>& cells, int y) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            drawColumnText(p, edges[c], edges[c + 1] - edges[c] - t.line / 3, y, text(cells[c]),
                           c + 1 == cells.size() ? ColumnAlign::Centre : ColumnAlign::Left);
        }
    };
    drawCells({"", "Team", "Player", "Play", "Score"}, kHeadingLine * t.line);
    p.drawLine(edges.front(), t.top - t.line / 6, edges.back(), t.top - t.line / 6);
    p.setFont(t.fonts.small);
    const std::size_t first =
        static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(perPage_);
    for (std::size_t i = first; i < lines_.size() && i < first + perPage_; ++i) {
        const PlayLine& line = *lines_[i];
        const GameEvent& e = pbp_.event(line.event);
        const std::array<std::string, pbp_page::kColumns> cells = {
            play_text::periodLabel(e.period, game.usesHalves != 0),
            game.team(line.event.side).teamName, play_text::playerLabel(e),
            play_text::lineText(pbp_, line), line.points > 0 ? play_text::scoreText(line) : ""};
        drawCells(cells, t.top + static_cast<int>(i - first) * t.line);
    }
    p.restore();
}
