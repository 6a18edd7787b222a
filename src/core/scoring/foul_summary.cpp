#include "core/scoring/foul_summary.h"

#include <algorithm>

void FoulSummary::count(const GameEvent& e) {
    if (e.type == event_type::kFoul) {
        ++personal;
    } else if (e.type == event_type::kTechnicalFoul && e.technicalKind == technical_kind::kPlayer) {
        ++technical;
    }
}

FoulSummary FoulSummary::boxed() const {
    return {std::min(personal, kPersonalBoxes), std::min(technical, kTechnicalBoxes)};
}

FoulSummary foulSummary(std::string_view name, const std::vector<GameEvent>& events) {
    FoulSummary s;
    for (const GameEvent& e : events) {
        if (e.player.name == name) {
            s.count(e);
        }
    }
    return s.boxed();
}
