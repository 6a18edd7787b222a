#pragma once

#include <QString>
#include <vector>

#include "core/scoring/play_by_play.h"
#include "core/scoring/play_filter.h"
#include "desktop/platform/platform.h"
#include "gui/print/page_header_layout.h"

// The printed play-by-play of a game: the box score's header on every page, "Play-by-Play"
// as the title, then a line an entry (period, team, player, what happened, score), as many
// pages as it takes. A game whose order is estimated says so under the title.
class TPbpOut : public Printout {
public:
    static constexpr const char* kTitle = "Play-by-Play";
    static constexpr const char* kEstimated = "order estimated";

    // The game stays the caller's and must outlive the printout.
    TPbpOut(const Game& game, const PlayFilter& filter, QString title, const PrintDate& date);

    QString title() const override { return title_; }
    bool hasPage(int page) const override;
    void printPage(QPainter& painter, int page, const QRect& pageRect) override;

    // The lines printed, in order.
    const std::vector<const PlayLine*>& lines() const { return lines_; }

private:
    PlayByPlay pbp_;
    std::vector<const PlayLine*> lines_;
    QString title_;
    PrintDate date_;
    int perPage_ = 0;
};
