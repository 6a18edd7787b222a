#include "core/scoring/event_edit_fields.h"

#include "core/records/period.h"

namespace event_edit_fields {
namespace {

bool isShortForm(int type) {
    return type == event_type::kSteal || type == event_type::kBlockedShot ||
           type == event_type::kAssist || type == event_type::kJumpBall;
}

bool inList(int index, std::size_t entries) {
    return index >= 0 && static_cast<std::size_t>(index) < entries;
}

template <typename T, typename F>
std::vector<std::string> textsOf(const std::vector<T>& items, F text) {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const T& item : items) {
        out.push_back(text(item));
    }
    return out;
}

}  // namespace

std::string eventLine(const GameEvent& event, bool usesHalves) {
    const std::string period = periodName(event.period, usesHalves);
    const std::string type = eventTypeName(event.type);
    if (event.type == event_type::kTimeOut) {
        return period + " - " + type;
    }
    std::string line = period + " " + paddedNumberText(event.player.number) + " - " +
                       event.player.name + ", " + type;
    if (!isShortForm(event.type)) {
        line += ", " + kindName(event);
    }
    return line;
}

std::vector<std::string> eventLines(const std::vector<GameEvent>& events, bool usesHalves) {
    return textsOf(events, [usesHalves](const GameEvent& e) { return eventLine(e, usesHalves); });
}

std::string playerEntry(const Player& player) {
    return numberText(player.number) + " - " + player.name;
}

std::vector<std::string> playerEntries(const Roster& roster) {
    return textsOf(roster.players, playerEntry);
}

std::vector<std::string> typeEntries() {
    std::vector<std::string> entries;
    for (int type = 0; type < event_type::kCount; ++type) {
        entries.push_back(eventTypeName(type));
    }
    return entries;
}

std::vector<std::string> subTypeEntries(int type) {
    return kindNames(type);
}

std::vector<std::string> periodEntries(bool usesHalves) {
    std::vector<std::string> entries;
    for (int index = 0; index < kPeriodEntries; ++index) {
        entries.push_back(periodName(index, usesHalves));
    }
    return entries;
}

Selection selectionFor(const GameEvent& event, const Roster& roster, const Selection& previous) {
    Selection s;
    s.player = previous.player;
    if (event.type != event_type::kTimeOut) {
        for (int i = 0; i < roster.playerCount(); ++i) {
            if (roster.players[static_cast<std::size_t>(i)].name == event.player.name) {
                s.player = i;
                break;
            }
        }
    }
    if (inList(event.type, event_type::kCount)) {
        s.type = event.type;
        const int kind = eventKind(event);
        if (inList(kind, subTypeEntries(event.type).size())) {
            s.kind = kind;
        }
    }
    if (inList(event.period, kPeriodEntries)) {
        s.period = event.period;
    }
    return s;
}

void applySelection(GameEvent& event, const Roster& roster, const Selection& selection) {
    if (selection.type != kNone) {
        event.type = static_cast<std::int16_t>(selection.type);
    }
    if (event.type == event_type::kTimeOut) {
        event.player.name.clear();
        event.player.number = 0;
        event.player.position = 0;
        event.player.floorSlot = 0;
    } else if (inList(selection.player, roster.players.size())) {
        event.player = roster.players[static_cast<std::size_t>(selection.player)];
    }
    if (selection.period != kNone) {
        event.period = static_cast<std::int16_t>(selection.period);
    }
    setEventKind(event, static_cast<std::int16_t>(selection.kind));
}

bool asksShotPoint(const GameEvent& event) {
    if (event.type != event_type::kShot) {
        return false;
    }
    switch (event.shotResult) {
        case shot_result::kTwoPointMade:
        case shot_result::kThreePointMade:
        case shot_result::kTwoPointMissed:
        case shot_result::kThreePointMissed:
            return true;
        default:
            return false;
    }
}

bool isThreePointShot(const GameEvent& event) {
    return event.type == event_type::kShot && (event.shotResult == shot_result::kThreePointMade ||
                                               event.shotResult == shot_result::kThreePointMissed);
}

bool deleteEvent(Game& game, Side side, int index) {
    std::vector<GameEvent>& list = game.events(side);
    if (!inList(index, list.size())) {
        return false;
    }
    list[static_cast<std::size_t>(index)].type = event_type::kNoEvent;
    game.purgeDeleted(side);
    game.recomputeScores();
    return true;
}

}  // namespace event_edit_fields
