#include "core/scoring/shot_summary.h"

void ShotSummary::count(const GameEvent& e) {
    if (e.type != event_type::kShot) {
        return;
    }
    switch (e.shotResult) {
        case shot_result::kTwoPointMade:
            ++madeTwos;
            points += 2;
            break;
        case shot_result::kThreePointMade:
            ++madeThrees;
            points += 3;
            break;
        case shot_result::kFreeThrowMade:
            ++freeThrowsMade;
            ++freeThrowsAttempted;
            ++points;
            break;
        case shot_result::kFreeThrowMissed:
            ++freeThrowsAttempted;
            break;
        default:
            break;
    }
}

ShotSummary shotSummary(std::string_view name, const std::vector<GameEvent>& events,
                        std::optional<int> period) {
    ShotSummary s;
    for (const GameEvent& e : events) {
        if (e.player.name == name && (!period || e.period == *period)) {
            s.count(e);
        }
    }
    return s;
}
