#include "core/live/live_entries.h"

#include <algorithm>
#include <cstdio>

#include "core/records/event_codes.h"
#include "core/records/period.h"

namespace live_entries {
namespace {

using json = nlohmann::ordered_json;

struct Ref {
    Side side;
    const GameEvent* event;
};

const char* sideKey(Side side) {
    return side == Side::Home ? "home" : "visitor";
}

int pointsOf(const GameEvent& e) {
    if (e.type != event_type::kShot) {
        return 0;
    }
    switch (e.shotResult) {
        case shot_result::kTwoPointMade:
            return 2;
        case shot_result::kThreePointMade:
            return 3;
        case shot_result::kFreeThrowMade:
            return 1;
        default:
            return 0;
    }
}

std::string textOf(const GameEvent& e) {
    const std::string kind = kindName(e);
    if (kind.empty()) {
        return eventTypeName(e.type);
    }
    if (e.type != event_type::kTurnover) {
        return kind;
    }
    std::string text = eventTypeName(e.type);
    text.append(", ").append(kind);
    return text;
}

int highestPeriod(const Game& game) {
    int highest = 0;
    for (const Side side : {Side::Home, Side::Visitor}) {
        for (const GameEvent& e : game.events(side)) {
            highest = std::max<int>(highest, e.period);
        }
    }
    return highest;
}

std::vector<const GameEvent*> eventsOfPeriod(const std::vector<GameEvent>& events, int period) {
    std::vector<const GameEvent*> found;
    for (const GameEvent& e : events) {
        if (e.period == period && e.type != event_type::kNoEvent) {
            found.push_back(&e);
        }
    }
    return found;
}

// Files without a kept recording order are listed by period, the two teams' events of a
// period taken in turn in their list order.
std::vector<Ref> estimatedOrder(const Game& game) {
    std::vector<Ref> order;
    const int last = std::max<int>(game.currentPeriod, highestPeriod(game));
    for (int period = 0; period <= last; ++period) {
        const auto home = eventsOfPeriod(game.homeEvents, period);
        const auto visitor = eventsOfPeriod(game.visitorEvents, period);
        for (std::size_t i = 0; i < std::max(home.size(), visitor.size()); ++i) {
            if (i < home.size()) {
                order.push_back({Side::Home, home[i]});
            }
            if (i < visitor.size()) {
                order.push_back({Side::Visitor, visitor[i]});
            }
        }
    }
    return order;
}

}  // namespace

std::string periodLabel(int period, bool usesHalves) {
    const char* prefix = "Q";
    int number = std::max(period, 0) + 1;
    if (period >= period::kFirstOvertime) {
        prefix = "OT";
        number = period - period::kFirstOvertime + 1;
    } else if (usesHalves) {
        prefix = "H";
        number = period < period::kThirdQuarter ? 1 : 2;
    }
    char label[16];
    std::snprintf(label, sizeof label, "%s%d", prefix, number);
    return label;
}

json of(const Game& game) {
    json entries = json::array();
    int home = 0;
    int visitor = 0;
    int order = 0;
    const bool halves = game.usesHalves != 0;
    for (const Ref& ref : estimatedOrder(game)) {
        const GameEvent& e = *ref.event;
        (ref.side == Side::Home ? home : visitor) += pointsOf(e);
        const bool timeOut = e.type == event_type::kTimeOut;
        entries.push_back({{"order", ++order},
                           {"period", periodLabel(e.period, halves)},
                           {"team", sideKey(ref.side)},
                           {"player", timeOut ? std::string() : e.player.name.str()},
                           {"number", timeOut ? std::string() : numberText(e.player.number)},
                           {"type", eventTypeName(e.type)},
                           {"kind", kindName(e)},
                           {"text", textOf(e)},
                           {"homeScore", home},
                           {"visitorScore", visitor},
                           {"estimated", true},
                           {"followUps", json::array()}});
    }
    return entries;
}

}  // namespace live_entries
