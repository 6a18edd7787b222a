#include "core/scoring/sheet_figures.h"

#include "core/records/game_name_index.h"

SheetFigures::SheetFigures(const std::vector<Player>& roster, const std::vector<GameEvent>& events,
                           int period)
    : rows_(roster.size()) {
    // Each name's first row; rows of a name met again take that row's figures at the end.
    GameNameIndex rowOf;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        rowOf.findOrAdd(roster[i].name, static_cast<int>(i));
    }
    for (const GameEvent& e : events) {
        const int at = rowOf.find(e.player.name);
        if (at == GameNameIndex::kAbsent) {
            continue;
        }
        Row& row = rows_[static_cast<std::size_t>(at)];
        row.game.count(e);
        if (e.period == period) {
            row.period.count(e);
        }
        row.fouls.count(e);
    }
    for (std::size_t i = 0; i < roster.size(); ++i) {
        rows_[i] = rows_[static_cast<std::size_t>(rowOf.find(roster[i].name))];
        rows_[i].fouls = rows_[i].fouls.boxed();
    }
}
