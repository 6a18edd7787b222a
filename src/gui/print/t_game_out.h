#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "core/records/league_rules.h"
#include "core/scoring/game_flow.h"
#include "desktop/platform/platform.h"
#include "gui/print/box_score_layout.h"
#include "gui/print/page_header_layout.h"

// The printed box score of a saved game: one table per team, a team too long for one page
// continuing on the next; with both teams the visitors follow the home team on a new page.
class TGameOut : public Printout {
public:
    // The game stays the caller's and must outlive the printout.
    // threePointArc gives the lane of the points in the paint.
    TGameOut(const Game& game, box_score::TeamChoice choice, QString title, const PrintDate& date,
             ThreePointArc threePointArc = ThreePointArc::kCollege);

    QString title() const override { return title_; }
    bool hasPage(int page) const override;
    void printPage(QPainter& painter, int page, const QRect& pageRect) override;

    // The pages planned at the last printed page.
    const std::vector<box_score::Page>& pages() const { return pages_; }

private:
    void plan(QPainter& painter, const QRect& pageRect);

    const Game& game_;
    box_score::TeamChoice choice_;
    QString title_;
    PrintDate date_;
    GameFlow flow_;
    std::vector<box_score::Page> pages_;
    QSize plannedFor_;
};
