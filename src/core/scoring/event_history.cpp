#include "core/scoring/event_history.h"

#include <algorithm>
#include <array>

#include "core/records/event_order.h"
#include "core/scoring/rules_engine.h"

namespace {

using Flags = std::array<std::int16_t, Player::kPeriodFlags>;

std::vector<Flags> periodFlags(const Team& team) {
    std::vector<Flags> flags;
    for (const Player& p : team.roster.players) {
        flags.push_back(p.playedInPeriod);
    }
    return flags;
}

// The marks present in team now that were not there before.
std::vector<RecordedEvent::Mark> marksSince(const std::vector<Flags>& before, const Team& team) {
    std::vector<RecordedEvent::Mark> marks;
    const auto& players = team.roster.players;
    for (std::size_t i = 0; i < players.size() && i < before.size(); ++i) {
        for (std::size_t period = 0; period < before[i].size(); ++period) {
            if (before[i][period] == 0 && players[i].playedInPeriod[period] != 0) {
                marks.push_back({players[i].name, period});
            }
        }
    }
    return marks;
}

void setMarks(Team& team, const std::vector<RecordedEvent::Mark>& marks, std::int16_t value) {
    for (const RecordedEvent::Mark& m : marks) {
        if (Player* p = team.roster.findByName(m.player)) {
            p->playedInPeriod[m.period] = value;
        }
    }
}

// Whether there is the entry's event, allowing for a rename of its player and a move in the
// recording order (an event inserted before it) since.
bool isEntry(GameEvent there, const RecordedEvent& entry) {
    there.player.name = entry.event.player.name;
    there.player.number = entry.event.player.number;
    there.order = entry.event.order;
    return there == entry.event;
}

// Where the entry's event is now: at its place, or (after deletions or insertions before it)
// the last event that is it, one still in its place in the order first; none when it is gone.
std::optional<std::size_t> locate(const std::vector<GameEvent>& list, const RecordedEvent& entry) {
    if (entry.index < list.size() && isEntry(list[entry.index], entry)) {
        return entry.index;
    }
    std::optional<std::size_t> found;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == entry.event) {
            return i;
        }
        if (!found && isEntry(list[i], entry)) {
            found = i;
        }
    }
    return found;
}

}  // namespace

void EventHistory::remember(RecordedEvent entry) {
    done_.push_back(std::move(entry));
    undone_.clear();
}

bool EventHistory::recordUndoable(Game& game, Side side, const GameEvent& event, bool markFloor) {
    const std::vector<Flags> before = periodFlags(game.team(side));
    if (!rules_engine::appendEvent(game, side, event, markFloor)) {
        return false;
    }
    const auto& list = game.events(side);
    remember({side, list.size() - 1, list.back(), marksSince(before, game.team(side)), {}});
    return true;
}

bool EventHistory::requestTimeOut(Game& game, const LeagueRules& rules, Side side) {
    if (!rules_engine::requestTimeOut(game, rules, side)) {
        return false;
    }
    const auto& list = game.events(side);
    remember({side, list.size() - 1, list.back(), {}, {}});
    return true;
}

bool EventHistory::substitute(Game& game, const LeagueRules& rules, Side side, int slot,
                              std::string_view benchLabel) {
    SubstitutionChange change;
    if (!rules_engine::substitute(game, rules, side, slot, benchLabel, &change)) {
        return false;
    }
    RecordedEvent entry;
    entry.side = side;
    entry.substitution = std::move(change);
    remember(std::move(entry));
    return true;
}

std::optional<RecordedEvent> EventHistory::undo(Game& game) {
    while (!done_.empty()) {
        RecordedEvent entry = std::move(done_.back());
        done_.pop_back();
        if (entry.substitution) {
            if (!rules_engine::takeBackSubstitution(game, *entry.substitution)) {
                continue;
            }
            undone_.push_back(entry);
            return entry;
        }
        auto& list = game.events(entry.side);
        const std::optional<std::size_t> at = locate(list, entry);
        if (!at) {
            continue;
        }
        entry.index = *at;
        entry.event = list[*at];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
        setMarks(game.team(entry.side), entry.marksSet, 0);
        game.recomputeScores();
        undone_.push_back(entry);
        return entry;
    }
    return std::nullopt;
}

std::optional<RecordedEvent> EventHistory::redo(Game& game) {
    if (undone_.empty()) {
        return std::nullopt;
    }
    RecordedEvent entry = std::move(undone_.back());
    undone_.pop_back();
    if (entry.substitution) {
        if (!rules_engine::putBackSubstitution(game, *entry.substitution)) {
            return std::nullopt;
        }
        done_.push_back(entry);
        return entry;
    }
    auto& list = game.events(entry.side);
    entry.index = std::min(entry.index, list.size());
    // An event inserted since may have taken its place in the order.
    event_order::makeRoom(game, entry.event.order);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(entry.index), entry.event);
    setMarks(game.team(entry.side), entry.marksSet, 1);
    game.recomputeScores();
    done_.push_back(entry);
    return entry;
}

void EventHistory::clear() {
    done_.clear();
    undone_.clear();
}
