#include "core/records/event_order.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace event_order {
namespace {

constexpr std::uint16_t kHighest = std::numeric_limits<std::uint16_t>::max();

bool isLive(const GameEvent& e) {
    return e.type != event_type::kNoEvent;
}

template <typename Visit>
void forEachLive(const Game& game, Visit visit) {
    for (const Side side : {Side::Home, Side::Visitor}) {
        const auto& list = game.events(side);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (isLive(list[i])) {
                visit(side, i, list[i]);
            }
        }
    }
}

// The sort key of an event. Kept orders first decide; in an estimated game the period does,
// then the events without an order (home and visiting in turn), then those with one.
struct Key {
    int period = 0;
    int known = 0;
    long rank = 0;
    int side = 0;

    auto tied() const { return std::tie(period, known, rank, side); }
    bool operator<(const Key& other) const { return tied() < other.tied(); }
};

}  // namespace

std::uint16_t next(const Game& game) {
    std::uint16_t highest = 0;
    forEachLive(game, [&highest](Side, std::size_t, const GameEvent& e) {
        highest = std::max(highest, e.order);
    });
    return highest == kHighest ? kUnknown : static_cast<std::uint16_t>(highest + 1);
}

bool isEstimated(const Game& game) {
    // An order is kept only when every live event has one of its own: a damaged file may
    // give two events the same place, which no renumbering keeps apart.
    std::vector<bool> taken(std::size_t{kHighest} + 1, false);
    bool estimated = false;
    forEachLive(game, [&estimated, &taken](Side, std::size_t, const GameEvent& e) {
        estimated = estimated || e.order == kUnknown || taken[e.order];
        taken[e.order] = true;
    });
    return estimated;
}

namespace {

// Both sides' lists merged into one by their orders; false as soon as a live event has no
// order, a list's orders do not rise strictly or two events share one, which merging cannot
// order (then refs is left partly filled).
bool merge(const Game& game, std::vector<EventRef>& refs) {
    refs.reserve(game.homeEvents.size() + game.visitorEvents.size());
    const auto& home = game.homeEvents;
    const auto& visitor = game.visitorEvents;
    std::size_t h = 0;
    std::size_t v = 0;
    std::uint16_t lastHome = kUnknown;
    std::uint16_t lastVisitor = kUnknown;
    // The next live event of a list, checked against the one before it.
    const auto next = [](const std::vector<GameEvent>& list, std::size_t& i, std::uint16_t& last) {
        while (i < list.size() && !isLive(list[i])) {
            ++i;
        }
        if (i == list.size()) {
            return true;
        }
        const bool rises = list[i].order > last;
        last = list[i].order;
        return rises;
    };
    bool homeReady = next(home, h, lastHome);
    bool visitorReady = next(visitor, v, lastVisitor);
    while (homeReady && visitorReady && (h < home.size() || v < visitor.size())) {
        if (h < home.size() && v < visitor.size() && home[h].order == visitor[v].order) {
            return false;  // two events in one place: the order is no kept one
        }
        if (v == visitor.size() || (h < home.size() && home[h].order < visitor[v].order)) {
            refs.emplace_back(Side::Home, h++);
            homeReady = next(home, h, lastHome);
        } else {
            refs.emplace_back(Side::Visitor, v++);
            visitorReady = next(visitor, v, lastVisitor);
        }
    }
    return homeReady && visitorReady;
}

}  // namespace

std::vector<EventRef> inOrder(const Game& game, bool* isEstimatedOut) {
    // The usual case in one pass: every order known and rising in both lists.
    if (std::vector<EventRef> refs; merge(game, refs)) {
        if (isEstimatedOut) {
            *isEstimatedOut = false;
        }
        return refs;
    }
    const bool estimated = isEstimated(game);
    if (isEstimatedOut) {
        *isEstimatedOut = estimated;
    }
    std::vector<std::pair<Key, EventRef>> keyed;
    keyed.reserve(game.homeEvents.size() + game.visitorEvents.size());
    for (const Side side : {Side::Home, Side::Visitor}) {
        const auto& list = game.events(side);
        std::vector<long> turns;  // the side's events so far in each period
        for (std::size_t i = 0; i < list.size(); ++i) {
            const GameEvent& e = list[i];
            if (!isLive(e)) {
                continue;
            }
            Key key;
            key.side = side == Side::Home ? 0 : 1;
            if (!estimated) {
                key.rank = e.order;
            } else if (e.order != kUnknown) {
                key.period = e.period;
                key.known = 1;
                key.rank = e.order;
            } else {
                key.period = e.period;
                const auto slot = static_cast<std::size_t>(std::max<int>(e.period, 0));
                if (turns.size() <= slot) {
                    turns.resize(slot + 1, 0);
                }
                key.rank = 2 * turns[slot]++ + key.side;
            }
            keyed.push_back({key, {side, i}});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EventRef> refs;
    refs.reserve(keyed.size());
    for (const auto& [key, ref] : keyed) {
        refs.push_back(ref);
    }
    return refs;
}

void makeRoom(Game& game, std::uint16_t order) {
    if (order == kUnknown) {
        return;
    }
    bool taken = false;
    forEachLive(game, [&taken, order](Side, std::size_t, const GameEvent& e) {
        taken = taken || e.order == order;
    });
    if (!taken) {
        return;
    }
    for (const Side side : {Side::Home, Side::Visitor}) {
        for (GameEvent& e : game.events(side)) {
            if (isLive(e) && e.order >= order && e.order != kHighest) {
                ++e.order;
            }
        }
    }
    // A substitution made after an event that moves up moves with it.
    for (Substitution& s : game.lineups.substitutions) {
        if (s.afterOrder >= order && s.afterOrder != kHighest) {
            ++s.afterOrder;
        }
    }
}

void fix(Game& game) {
    const std::vector<EventRef> refs = inOrder(game);
    // Each substitution stays after the same event: the number of events up to the last one
    // whose old order it followed.
    for (Substitution& s : game.lineups.substitutions) {
        std::uint16_t after = 0;
        for (std::size_t i = 0; i < refs.size(); ++i) {
            const std::uint16_t old = game.events(refs[i].side)[refs[i].index].order;
            if (old != kUnknown && old <= s.afterOrder) {
                after = static_cast<std::uint16_t>(std::min<std::size_t>(i + 1, kHighest));
            }
        }
        s.afterOrder = after;
    }
    for (const Side side : {Side::Home, Side::Visitor}) {
        for (GameEvent& e : game.events(side)) {
            e.order = kUnknown;
        }
    }
    std::uint16_t number = 0;
    for (const EventRef& ref : refs) {
        number = number == kHighest ? kHighest : static_cast<std::uint16_t>(number + 1);
        game.events(ref.side)[ref.index].order = number;
    }
}

EventRef insert(Game& game, Side side, GameEvent event, std::size_t position) {
    // An estimated order is fixed first, and so is one that has reached the field's top
    // (a damaged file's), where the later events could move up no further.
    if (isEstimated(game) || next(game) == kUnknown) {
        fix(game);
    }
    const std::vector<EventRef> refs = inOrder(game);
    const std::uint16_t order = position < refs.size()
                                    ? game.events(refs[position].side)[refs[position].index].order
                                    : next(game);
    makeRoom(game, order);
    event.order = order;
    auto& list = game.events(side);
    // After the last event of the side that comes before it, so the side's list stays in order.
    auto at = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (isLive(*it) && it->order < order) {
            at = it + 1;
        }
    }
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.insert(at, event);
    return {side, index};
}

}  // namespace event_order
