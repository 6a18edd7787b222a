#pragma once

#include <cstdint>
#include <span>

// The cue a choice of the Event dialog plays; the sound layer maps each to its samples.
enum class ChoiceCue { Click, MissedShot, Infraction };

// The question a recorded choice leaves waiting for the scorer's next click.
enum class FollowUp { None, Assist, Rebound, Steal };

// One choice button of the Event dialog and the event it stands for.
struct EventChoice {
    int id;
    const char* caption;
    const char* group;
    std::int16_t type;
    std::int16_t kind;  // stored in the kind field of the type (0 for types without one)
    ChoiceCue cue;
    FollowUp followUp;
};

namespace event_choice_id {
constexpr int kFirst = 160;  // "&2-Pointer"
constexpr int kTwoPointer = 160;
constexpr int kThreePointer = 161;
constexpr int kFreeThrow = 162;
constexpr int kTwoMissed = 163;
constexpr int kThreeMissed = 164;
constexpr int kFreeThrowMissed = 165;
constexpr int kOffensiveFoul = 166;
constexpr int kDefensiveFoul = 167;
constexpr int kOffensiveRebound = 168;
constexpr int kSteal = 174;
constexpr int kPalming = 183;
constexpr int kLostBall = 185;
constexpr int kLast = 188;  // "Other  - &z"
}  // namespace event_choice_id

// A spot of the upright court picture.
struct ShotSpot {
    std::int16_t x = 0;
    std::int16_t y = 0;

    bool operator==(const ShotSpot&) const = default;
};

// Every choice, in id order 160..188.
std::span<const EventChoice> eventChoices();
// The choice with this id, or nullptr (Cancel and any other id).
const EventChoice* findEventChoice(int id);
// Two- and three-point attempts ask where they were taken from.
bool asksShotLocation(const EventChoice& choice);
// A made or missed three-pointer.
bool isThreePointAttempt(const EventChoice& choice);
// Where such an attempt is stored when the scorer does not point at a spot.
ShotSpot defaultShotSpot(const EventChoice& choice);
