#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/player_name.h"
#include "core/records/side.h"
#include "core/stats/left_out_game.h"
#include "core/stats/shot_point.h"

struct AnalysedGame;

// The field goals of one selected game for a team's shot chart, taken from the game on its
// own so that games can be read on several threads: the team's and its opponents', each with
// its shooter as an index into the game's own list of shooters, and the team's roster.
class GameShotList {
public:
    static constexpr std::int32_t kNoShooter = -1;
    struct Shot {
        std::int32_t shooter = kNoShooter;
        ShotPoint point;
        bool made = false;
    };

    static GameShotList of(const AnalysedGame& game);

    const std::optional<Side>& side() const { return side_; }
    const std::optional<LeftOutGame>& leftOut() const { return leftOut_; }
    // The team's roster names in roster order, empty names left out.
    const std::vector<PlayerName>& roster() const { return roster_; }
    // Who took the shots: the own team's shooters first, in the order of their first shot.
    const std::vector<PlayerName>& shooters() const { return shooters_; }
    std::vector<Shot>& own() { return own_; }
    std::vector<Shot>& opponents() { return opponents_; }

private:
    std::optional<Side> side_;
    std::optional<LeftOutGame> leftOut_;
    std::vector<PlayerName> roster_;
    std::vector<PlayerName> shooters_;
    std::vector<Shot> own_;
    std::vector<Shot> opponents_;
};
