#include "core/scoring/play_by_play.h"

#include <algorithm>
#include <cctype>

#include "core/records/period.h"
#include "core/scoring/shot_kind.h"

namespace {

using shot_kind::isFreeThrow;
using shot_kind::isMadeFieldGoal;
using shot_kind::isMiss;
using shot_kind::isMissedFieldGoal;

bool hasFollowUp(const PlayByPlay& pbp, const PlayLine& line, std::int16_t type) {
    return std::any_of(line.followUps.begin(), line.followUps.end(),
                       [&](const EventRef& ref) { return pbp.event(ref).type == type; });
}

bool isFollowUpType(std::int16_t type) {
    return type == event_type::kAssist || type == event_type::kBlockedShot ||
           type == event_type::kRebound || type == event_type::kSteal;
}

// Whether the event e answers the line's event and so reads on its line.
bool answers(const PlayByPlay& pbp, const PlayLine& line, const EventRef& ref, const GameEvent& e) {
    if (!isFollowUpType(e.type) || line.followUps.full()) {
        return false;
    }
    const GameEvent& main = pbp.event(line.event);
    const bool sameSide = ref.side == line.event.side;
    switch (e.type) {
        case event_type::kAssist:
            return sameSide && isMadeFieldGoal(main) &&
                   !hasFollowUp(pbp, line, event_type::kAssist);
        case event_type::kBlockedShot:
            return !sameSide && isMissedFieldGoal(main) &&
                   !hasFollowUp(pbp, line, event_type::kBlockedShot) &&
                   !hasFollowUp(pbp, line, event_type::kRebound);
        case event_type::kRebound:
            return isMiss(main) && !hasFollowUp(pbp, line, event_type::kRebound);
        case event_type::kSteal:
            return !sameSide && main.type == event_type::kTurnover &&
                   !hasFollowUp(pbp, line, event_type::kSteal);
        default:
            return false;
    }
}

constexpr const char* kGap = "  ";
constexpr std::size_t kPrefetchAhead = 8;  // between the columns of a row of text

std::string lowerCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// A follow-up as its line reads it: "assist", "block", "offensive rebound", "steal".
std::string followUpWord(const GameEvent& e) {
    switch (e.type) {
        case event_type::kBlockedShot:
            return "block";
        case event_type::kRebound:
            return e.reboundKind == rebound_kind::kNone ? "rebound"
                                                        : lowerCase(play_text::eventText(e));
        default:
            return lowerCase(eventTypeName(e.type));
    }
}

}  // namespace

PlayByPlay::PlayByPlay(const Game& game)
    : game_(game), events_(event_order::inOrder(game, &estimated_)) {
    lines_.reserve(events_.size());
    int home = 0;
    int visitor = 0;
    for (std::size_t place = 0; place < events_.size(); ++place) {
        add(events_[place], place, home, visitor);
    }
}

void PlayByPlay::add(const EventRef& ref, std::size_t place, int& home, int& visitor) {
    const GameEvent& e = event(ref);
    if (!lines_.empty() && answers(*this, lines_.back(), ref, e)) {
        lines_.back().followUps.push_back(ref);
        return;
    }
    PlayLine& line = lines_.emplace_back();
    line.event = ref;
    line.place = static_cast<std::uint32_t>(place);
    line.points = eventPoints(e);  // as the game's own score counts
    (ref.side == Side::Home ? home : visitor) += line.points;
    line.homeScore = home;
    line.visitorScore = visitor;
}

int PlayByPlay::orderOf(const PlayLine& line) const {
    return estimated_ ? static_cast<int>(line.place) + 1 : event(line.event).order;
}

namespace play_text {

std::string periodLabel(int period, bool usesHalves) {
    // Appended piece by piece: a literal + a temporary string makes GCC 12 at -O3 see a prefix
    // insert that could overlap (-Wrestrict).
    std::string label;
    if (period >= period::kFirstOvertime) {
        label = "OT";
        label += std::to_string(period - period::kFirstOvertime + 1);
        return label;
    }
    const int shown = std::max(period, period::kFirstQuarter);
    label.push_back(usesHalves ? 'H' : 'Q');
    label += std::to_string(usesHalves ? shown / 2 + 1 : shown + 1);
    return label;
}

std::string playerLabel(const GameEvent& event) {
    if (event.type == event_type::kTimeOut) {
        return {};
    }
    std::string label = numberText(event.player.number);
    label += '-';
    label += event.player.name.view();
    return label;
}

std::string eventText(const GameEvent& event) {
    const std::string kind = kindName(event);
    if (kind.empty() || eventKind(event) == 0) {
        return eventTypeName(event.type);
    }
    // The turnover kinds name the violation only; the other kinds name their type.
    if (event.type != event_type::kTurnover || kind == turnoverKindName(turnover_kind::kOther)) {
        return kind;
    }
    std::string text = eventTypeName(event.type);
    text += ", ";
    text += kind;
    return text;
}

std::string lineText(const PlayByPlay& pbp, const PlayLine& line) {
    std::string text = eventText(pbp.event(line.event));
    for (const EventRef& ref : line.followUps) {
        const GameEvent& e = pbp.event(ref);
        text += ", ";
        text += followUpWord(e);
        text += ' ';
        text += playerLabel(e);
        if (ref.side != line.event.side) {
            text += " (";
            text += pbp.game().team(ref.side).teamName;
            text += ')';
        }
    }
    return text;
}

std::string scoreText(const PlayLine& line) {
    std::string text = std::to_string(line.homeScore);
    text += '-';
    text += std::to_string(line.visitorScore);
    return text;
}

std::string row(const PlayByPlay& pbp, const PlayLine& line) {
    const GameEvent& e = pbp.event(line.event);
    std::string text = periodLabel(e.period, pbp.game().usesHalves != 0);
    text += kGap;
    text += pbp.game().team(line.event.side).teamName;
    text += kGap;
    if (const std::string player = playerLabel(e); !player.empty()) {
        text += player;
        text += kGap;
    }
    text += lineText(pbp, line);
    if (line.points > 0) {
        text += kGap;
        text += scoreText(line);
    }
    return text;
}

}  // namespace play_text
