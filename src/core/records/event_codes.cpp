#include "core/records/event_codes.h"

#include <array>
#include <span>

namespace {

constexpr const char* kUnknown = "NULL";

std::string lookup(std::span<const char* const> texts, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= texts.size()) {
        return kUnknown;
    }
    return texts[static_cast<std::size_t>(code)];
}

constexpr std::array kEventTypes = {"No Event",       "Shot",     "Assist",       "Foul",
                                    "Technical Foul", "Steal",    "Rebound",      "Jump Ball",
                                    "Goal Tend",      "Turnover", "Blocked Shot", "Time Out"};
constexpr std::array kShotResults = {"No Shot",          "Two Point Made",   "Three Point Made",
                                     "Free Throw Made",  "Two Point Missed", "Three Point Missed",
                                     "Free Throw Missed"};
constexpr std::array kFoulKinds = {"No Foul", "Offensive Foul", "Defensive Foul",
                                   "Loose Ball Foul"};
constexpr std::array kTechnicalKinds = {"No Technical", "Technical On Bench", "Player Technical",
                                        "Other Technical"};
constexpr std::array kReboundKinds = {"No Rebound", "Offensive Rebound", "Defensive Rebound"};
constexpr std::array kGoalTendKinds = {"No Goal Tend", "Offensive Goal Tend",
                                       "Defensive Goal Tend"};
constexpr std::array kTurnoverKinds = {"No Turnover",       "Travel",         "Double Dribble",
                                       "Bad Pass",          "Lane Violation", "Clock Violation",
                                       "Palming",           "Back Court",     "Lost Ball",
                                       "Inbound Violation", "Out Of Bounds",  "Other Turnover"};

std::vector<std::string> allOf(std::span<const char* const> texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

std::string eventTypeName(int type) {
    return lookup(kEventTypes, type);
}
std::string shotResultName(int code) {
    return lookup(kShotResults, code);
}
std::string foulKindName(int code) {
    return lookup(kFoulKinds, code);
}
std::string technicalKindName(int code) {
    return lookup(kTechnicalKinds, code);
}
std::string reboundKindName(int code) {
    return lookup(kReboundKinds, code);
}
std::string goalTendKindName(int code) {
    return lookup(kGoalTendKinds, code);
}
std::string turnoverKindName(int code) {
    return lookup(kTurnoverKinds, code);
}

std::vector<std::string> kindNames(int type) {
    switch (type) {
        case event_type::kShot:
            return allOf(kShotResults);
        case event_type::kFoul:
            return allOf(kFoulKinds);
        case event_type::kTechnicalFoul:
            return allOf(kTechnicalKinds);
        case event_type::kRebound:
            return allOf(kReboundKinds);
        case event_type::kGoalTend:
            return allOf(kGoalTendKinds);
        case event_type::kTurnover:
            return allOf(kTurnoverKinds);
        default:
            return {};
    }
}
