#pragma once

#include "core/records/game_event.h"

// What kind of shot an event is, by its type and result.
namespace shot_kind {

inline bool isShot(const GameEvent& e, std::int16_t a, std::int16_t b) {
    return e.type == event_type::kShot && (e.shotResult == a || e.shotResult == b);
}
inline bool isMadeFieldGoal(const GameEvent& e) {
    return isShot(e, shot_result::kTwoPointMade, shot_result::kThreePointMade);
}
inline bool isMissedFieldGoal(const GameEvent& e) {
    return isShot(e, shot_result::kTwoPointMissed, shot_result::kThreePointMissed);
}
inline bool isFreeThrow(const GameEvent& e) {
    return isShot(e, shot_result::kFreeThrowMade, shot_result::kFreeThrowMissed);
}
// A missed field goal or free throw: what a rebound answers.
inline bool isMiss(const GameEvent& e) {
    return isMissedFieldGoal(e) ||
           (e.type == event_type::kShot && e.shotResult == shot_result::kFreeThrowMissed);
}

}  // namespace shot_kind
