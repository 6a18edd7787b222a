#include "core/scoring/event_choice.h"

#include <array>

#include "core/records/event_codes.h"

namespace {

using namespace event_type;
constexpr ChoiceCue kClick = ChoiceCue::Click;
constexpr ChoiceCue kMiss = ChoiceCue::MissedShot;
constexpr ChoiceCue kFoulCue = ChoiceCue::Infraction;
constexpr FollowUp kNone = FollowUp::None;

constexpr std::array<EventChoice, 29> kChoices{{
    {160, "&2-Pointer", "Shot Made", kShot, shot_result::kTwoPointMade, kClick, FollowUp::Assist},
    {161, "&3-Pointer", "Shot Made", kShot, shot_result::kThreePointMade, kClick, FollowUp::Assist},
    {162, "Free &Throw", "Shot Made", kShot, shot_result::kFreeThrowMade, kClick, kNone},
    {163, "2&-Missed", "Shot Missed", kShot, shot_result::kTwoPointMissed, kMiss,
     FollowUp::Rebound},
    {164, "3-&Missed", "Shot Missed", kShot, shot_result::kThreePointMissed, kMiss,
     FollowUp::Rebound},
    {165, "Free Thro&w", "Shot Missed", kShot, shot_result::kFreeThrowMissed, kMiss, kNone},
    {166, "&Offensive", "Foul", kFoul, foul_kind::kOffensive, kFoulCue, kNone},
    {167, "&Defensive", "Foul", kFoul, foul_kind::kDefensive, kFoulCue, kNone},
    {168, "Offe&nsive", "Rebound", kRebound, rebound_kind::kOffensive, kClick, kNone},
    {169, "D&efensive", "Rebound", kRebound, rebound_kind::kDefensive, kClick, kNone},
    {170, "On Pla&yer", "Technical", kTechnicalFoul, technical_kind::kPlayer, kFoulCue, kNone},
    {171, "On Benc&h", "Technical", kTechnicalFoul, technical_kind::kOnBench, kFoulCue, kNone},
    {172, "O&ffensive", "Goal Tending", kGoalTend, goal_tend_kind::kOffensive, kFoulCue, kNone},
    {173, "Defensi&ve", "Goal Tending", kGoalTend, goal_tend_kind::kDefensive, kFoulCue, kNone},
    {174, "&Steal", "Other", kSteal, 0, kClick, FollowUp::Steal},
    {175, "&Assist", "Other", kAssist, 0, kClick, kNone},
    {176, "&Jump Ball", "Other", kJumpBall, 0, kClick, kNone},
    {177, "Bloc&ked Shot", "Other", kBlockedShot, 0, kClick, kNone},
    {178, "Travellin&g", "Turnover", kTurnover, turnover_kind::kTravel, kFoulCue, kNone},
    {179, "Do&uble Dribble", "Turnover", kTurnover, turnover_kind::kDoubleDribble, kFoulCue, kNone},
    {180, "Bad &Pass", "Turnover", kTurnover, turnover_kind::kBadPass, kFoulCue, kNone},
    {181, "3 Secs in &Lane", "Turnover", kTurnover, turnover_kind::kLaneViolation, kFoulCue, kNone},
    {182, "24 Sec &Clock", "Turnover", kTurnover, turnover_kind::kClockViolation, kFoulCue, kNone},
    {183, "Palm&/Carry", "Turnover", kTurnover, turnover_kind::kPalming, kFoulCue, kNone},
    {184, "Back Cou&rt", "Turnover", kTurnover, turnover_kind::kBackCourt, kFoulCue, kNone},
    {185, "Lost Ball - &x", "Turnover", kTurnover, turnover_kind::kLostBall, kFoulCue, kNone},
    {186, "&Inbound Violation", "Turnover", kTurnover, turnover_kind::kInboundViolation, kFoulCue,
     kNone},
    {187, "Out of &Bounds", "Turnover", kTurnover, turnover_kind::kOutOfBounds, kFoulCue, kNone},
    {188, "Other  - &z", "Turnover", kTurnover, turnover_kind::kOther, kFoulCue, kNone},
}};

constexpr ShotSpot kTwoPointSpot{57, 47};
constexpr ShotSpot kThreePointSpot{57, 77};

}  // namespace

std::span<const EventChoice> eventChoices() {
    return kChoices;
}

const EventChoice* findEventChoice(int id) {
    if (id < event_choice_id::kFirst || id > event_choice_id::kLast) {
        return nullptr;
    }
    return &kChoices[static_cast<std::size_t>(id - event_choice_id::kFirst)];
}

bool asksShotLocation(const EventChoice& choice) {
    return choice.id == event_choice_id::kTwoPointer || choice.id == event_choice_id::kTwoMissed ||
           choice.id == event_choice_id::kThreePointer ||
           choice.id == event_choice_id::kThreeMissed;
}

bool isThreePointAttempt(const EventChoice& choice) {
    return choice.id == event_choice_id::kThreePointer ||
           choice.id == event_choice_id::kThreeMissed;
}

ShotSpot defaultShotSpot(const EventChoice& choice) {
    return isThreePointAttempt(choice) ? kThreePointSpot : kTwoPointSpot;
}
