#pragma once

#include <cstddef>
#include <vector>

#include "core/records/game_event.h"
#include "core/records/player.h"
#include "core/scoring/foul_summary.h"
#include "core/scoring/shot_summary.h"

// The figures of every row of a team's scoresheet, worked out in one pass over the team's
// events: a sheet painted after each event of a long game would otherwise go over the whole
// list three times for each of its rows. Each row holds the figures of the player of exactly
// that name, as shotSummary and foulSummary give them.
class SheetFigures {
public:
    struct Row {
        ShotSummary period;  // the period being played
        ShotSummary game;
        FoulSummary fouls;  // stopped at the boxes
    };

    SheetFigures(const std::vector<Player>& roster, const std::vector<GameEvent>& events,
                 int period);

    // The row of roster player index.
    const Row& row(std::size_t index) const { return rows_[index]; }

private:
    std::vector<Row> rows_;
};
