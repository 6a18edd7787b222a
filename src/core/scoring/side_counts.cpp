#include "core/scoring/side_counts.h"

#include "core/scoring/rules_engine.h"

SideCounts::SideCounts(const Game& game, const LeagueRules& rules, Side side) {
    const PeriodRange foulWindow = rules_engine::teamFoulWindow(game, rules);
    const PeriodRange timeOutWindow = rules_engine::timeOutWindow(game, rules);
    for (const GameEvent& e : game.events(side)) {
        if (e.type == event_type::kFoul) {
            ++fouls_[e.player.name];
            teamFouls_ += foulWindow.contains(e.period) ? 1 : 0;
        } else if (e.type == event_type::kTimeOut) {
            timeOutsUsed_ += timeOutWindow.contains(e.period) ? 1 : 0;
        }
    }
}

int SideCounts::personalFouls(std::string_view name) const {
    auto it = fouls_.find(PlayerName(name));
    return it == fouls_.end() ? 0 : it->second;
}
