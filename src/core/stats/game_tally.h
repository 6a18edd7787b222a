#pragma once

#include <optional>
#include <vector>

#include "core/records/lineup_figures.h"
#include "core/records/player_name.h"
#include "core/records/side.h"
#include "core/stats/left_out_game.h"
#include "core/stats/player_stat.h"

struct AnalysedGame;
struct ClockSettings;

// What one selected game adds to a team's statistics, worked out on its own so that games
// can be counted on several threads and added up in the order they were selected: a line per
// name in the order the game's events, then its roster, first name it, and the game's time
// on the floor.
class GameTally {
public:
    struct Line {
        PlayerName name;
        PlayerStat counts;  // its name left empty: the line's name is the one above
    };

    // A game of a team against itself counts it as the visitors. The other side's events
    // count for the points against while the team's players were on the floor.
    static GameTally of(const AnalysedGame& game, const ClockSettings& clockSettings);

    const std::optional<Side>& side() const { return side_; }
    const std::optional<LeftOutGame>& leftOut() const { return leftOut_; }
    const std::vector<Line>& lines() const { return lines_; }
    const GameLineupFigures& floor() const { return floor_; }

private:
    std::optional<Side> side_;
    std::optional<LeftOutGame> leftOut_;
    std::vector<Line> lines_;
    GameLineupFigures floor_;
};
