#include "core/scoring/foul_summary.h"

#include <algorithm>

FoulSummary foulSummary(std::string_view name, const std::vector<GameEvent>& events) {
    FoulSummary s;
    for (const GameEvent& e : events) {
        if (e.player.name != name) {
            continue;
        }
        if (e.type == event_type::kFoul) {
            ++s.personal;
        } else if (e.type == event_type::kTechnicalFoul &&
                   e.technicalKind == technical_kind::kPlayer) {
            ++s.technical;
        }
    }
    s.personal = std::min(s.personal, FoulSummary::kPersonalBoxes);
    s.technical = std::min(s.technical, FoulSummary::kTechnicalBoxes);
    return s;
}
