#include "core/stats/game_tally.h"

#include "core/records/game.h"
#include "core/records/game_name_index.h"
#include "core/stats/analysed_game.h"

namespace {

// The line of name, added at the end when the game has none yet. The index keeps a pointer
// to name, which is the game's own: the lines move as they grow.
PlayerStat& lineFor(std::vector<GameTally::Line>& lines, GameNameIndex& index,
                    const PlayerName& name) {
    const auto at = static_cast<std::size_t>(index.findOrAdd(name, static_cast<int>(lines.size())));
    if (at == lines.size()) {
        lines.push_back({name, {}});
    }
    return lines[at].counts;
}

}  // namespace

GameTally GameTally::of(const AnalysedGame& game, const ClockSettings& clockSettings) {
    GameTally tally;
    tally.side_ = game.side;
    tally.leftOut_ = game.leftOut;
    if (!game.side) {
        return tally;
    }
    GameNameIndex index;
    for (const GameEvent& event : game.game.events(*game.side)) {
        if (!event.player.name.empty()) {
            lineFor(tally.lines_, index, event.player.name).countEvent(event);
        }
    }
    for (const Player& player : game.game.team(*game.side).roster.players) {
        if (!player.name.empty()) {
            lineFor(tally.lines_, index, player.name).countPeriods(player);
        }
    }
    tally.floor_ = lineupFigures(game.game, clockSettings);
    return tally;
}
