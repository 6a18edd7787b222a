#include "core/scoring/sheet_figures.h"

#include <unordered_map>

SheetFigures::SheetFigures(const std::vector<Player>& roster, const std::vector<GameEvent>& events,
                           int period)
    : rows_(roster.size()) {
    // Each name's first row; rows of a name met again take that row's figures at the end.
    std::unordered_map<PlayerName, std::size_t> rowOf;
    rowOf.reserve(roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        rowOf.try_emplace(roster[i].name, i);
    }
    for (const GameEvent& e : events) {
        auto it = rowOf.find(e.player.name);
        if (it == rowOf.end()) {
            continue;
        }
        Row& row = rows_[it->second];
        row.game.count(e);
        if (e.period == period) {
            row.period.count(e);
        }
        row.fouls.count(e);
    }
    for (std::size_t i = 0; i < roster.size(); ++i) {
        rows_[i] = rows_[rowOf.find(roster[i].name)->second];
        rows_[i].fouls = rows_[i].fouls.boxed();
    }
}
