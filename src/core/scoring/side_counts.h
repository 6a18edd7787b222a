#pragma once

#include <string_view>
#include <unordered_map>

#include "core/records/game.h"
#include "core/records/league_rules.h"

// What the court shows of one side, counted in one pass over its events: each player's
// personal fouls, and the team fouls and time outs of the periods they count over now. The
// court is drawn after every event, and asking the rules engine for each floor player's
// fouls went over the whole list once a question.
class SideCounts {
public:
    SideCounts(const Game& game, const LeagueRules& rules, Side side);

    // As rules_engine::personalFouls.
    int personalFouls(std::string_view name) const;
    // As rules_engine::teamFouls and timeOutsUsed.
    int teamFouls() const { return teamFouls_; }
    int timeOutsUsed() const { return timeOutsUsed_; }

private:
    std::unordered_map<PlayerName, int> fouls_;
    int teamFouls_ = 0;
    int timeOutsUsed_ = 0;
};
