#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Codes stored in a game event's type and kind fields.
namespace event_type {
constexpr std::int16_t kNoEvent = 0;  // marks a deleted event
constexpr std::int16_t kShot = 1;
constexpr std::int16_t kAssist = 2;
constexpr std::int16_t kFoul = 3;
constexpr std::int16_t kTechnicalFoul = 4;
constexpr std::int16_t kSteal = 5;
constexpr std::int16_t kRebound = 6;
constexpr std::int16_t kJumpBall = 7;
constexpr std::int16_t kGoalTend = 8;
constexpr std::int16_t kTurnover = 9;
constexpr std::int16_t kBlockedShot = 10;
constexpr std::int16_t kTimeOut = 11;
constexpr int kCount = 12;  // codes 0..11 have texts
}  // namespace event_type

namespace shot_result {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kTwoPointMade = 1;
constexpr std::int16_t kThreePointMade = 2;
constexpr std::int16_t kFreeThrowMade = 3;
constexpr std::int16_t kTwoPointMissed = 4;
constexpr std::int16_t kThreePointMissed = 5;
constexpr std::int16_t kFreeThrowMissed = 6;
}  // namespace shot_result

namespace foul_kind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kOffensive = 1;
constexpr std::int16_t kDefensive = 2;
constexpr std::int16_t kLooseBall = 3;
}  // namespace foul_kind

namespace technical_kind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kOnBench = 1;
constexpr std::int16_t kPlayer = 2;
constexpr std::int16_t kOther = 3;
}  // namespace technical_kind

namespace rebound_kind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kOffensive = 1;
constexpr std::int16_t kDefensive = 2;
}  // namespace rebound_kind

namespace goal_tend_kind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kOffensive = 1;
constexpr std::int16_t kDefensive = 2;
}  // namespace goal_tend_kind

namespace turnover_kind {
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kTravel = 1;
constexpr std::int16_t kDoubleDribble = 2;
constexpr std::int16_t kBadPass = 3;
constexpr std::int16_t kLaneViolation = 4;
constexpr std::int16_t kClockViolation = 5;
constexpr std::int16_t kPalming = 6;
constexpr std::int16_t kBackCourt = 7;
constexpr std::int16_t kLostBall = 8;
constexpr std::int16_t kInboundViolation = 9;
constexpr std::int16_t kOutOfBounds = 10;
constexpr std::int16_t kOther = 11;
}  // namespace turnover_kind

std::string eventTypeName(int type);
std::string shotResultName(int code);
std::string foulKindName(int code);
std::string technicalKindName(int code);
std::string reboundKindName(int code);
std::string goalTendKindName(int code);
std::string turnoverKindName(int code);

// The kind texts of an event type in code order, from its "none" text at code 0; empty for
// the types that have no kind field.
std::vector<std::string> kindNames(int type);
