#include "core/stats/game_shot_list.h"

#include <algorithm>

#include "core/records/event_codes.h"
#include "core/records/game.h"
#include "core/records/game_name_index.h"
#include "core/stats/analysed_game.h"

namespace {

enum class FieldGoal { None, Made, Missed };

FieldGoal fieldGoalOf(const GameEvent& event) {
    if (event.type != event_type::kShot) {
        return FieldGoal::None;
    }
    switch (event.shotResult) {
        case shot_result::kTwoPointMade:
        case shot_result::kThreePointMade:
            return FieldGoal::Made;
        case shot_result::kTwoPointMissed:
        case shot_result::kThreePointMissed:
            return FieldGoal::Missed;
        default:
            return FieldGoal::None;
    }
}

// The shooter's place in shooters, added at the end when not there. The index keeps a
// pointer to name, which is the game's own event's.
std::int32_t shooterOf(const PlayerName& name, std::vector<PlayerName>& shooters,
                       GameNameIndex& index) {
    const int at = index.findOrAdd(name, static_cast<int>(shooters.size()));
    if (static_cast<std::size_t>(at) == shooters.size()) {
        shooters.push_back(name);
    }
    return at;
}

void keep(const std::vector<GameEvent>& events, std::vector<PlayerName>& shooters,
          GameNameIndex& index, std::vector<GameShotList::Shot>& into) {
    // Exactly as many as kept: a season's games are many, and a doubling vector's spare room
    // would be a third of their memory.
    into.reserve(static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(),
                      [](const GameEvent& e) { return fieldGoalOf(e) != FieldGoal::None; })));
    for (const GameEvent& e : events) {
        FieldGoal goal = fieldGoalOf(e);
        if (goal != FieldGoal::None) {
            into.push_back({shooterOf(e.player.name, shooters, index),
                            {e.shotX, e.shotY, e.period},
                            goal == FieldGoal::Made});
        }
    }
}

}  // namespace

GameShotList GameShotList::of(const AnalysedGame& game) {
    GameShotList list;
    list.side_ = game.side;
    list.leftOut_ = game.leftOut;
    if (!game.side) {
        return list;
    }
    for (const Player& p : game.game.team(*game.side).roster.players) {
        if (!p.name.empty()) {
            list.roster_.push_back(p.name);
        }
    }
    GameNameIndex index;
    keep(game.game.events(*game.side), list.shooters_, index, list.own_);
    keep(game.game.events(otherSide(*game.side)), list.shooters_, index, list.opponents_);
    return list;
}
