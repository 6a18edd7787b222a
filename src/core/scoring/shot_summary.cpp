#include "core/scoring/shot_summary.h"

ShotSummary shotSummary(std::string_view name, const std::vector<GameEvent>& events,
                        std::optional<int> period) {
    ShotSummary s;
    int freeThrowsMissed = 0;
    for (const GameEvent& e : events) {
        if (e.type != event_type::kShot || e.player.name != name) {
            continue;
        }
        if (period && e.period != *period) {
            continue;
        }
        switch (e.shotResult) {
            case shot_result::kTwoPointMade:
                ++s.madeTwos;
                break;
            case shot_result::kThreePointMade:
                ++s.madeThrees;
                break;
            case shot_result::kFreeThrowMade:
                ++s.freeThrowsMade;
                break;
            case shot_result::kFreeThrowMissed:
                ++freeThrowsMissed;
                break;
            default:
                break;
        }
    }
    s.freeThrowsAttempted = s.freeThrowsMade + freeThrowsMissed;
    s.points = 2 * s.madeTwos + 3 * s.madeThrees + s.freeThrowsMade;
    return s;
}
