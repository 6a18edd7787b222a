#include "core/scoring/event_history.h"

#include <algorithm>
#include <array>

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

// The entry's event as it stands at its place, allowing for a rename of its player since.
bool standsAt(const std::vector<GameEvent>& list, const RecordedEvent& entry) {
    if (entry.index >= list.size()) {
        return false;
    }
    GameEvent there = list[entry.index];
    there.player.name = entry.event.player.name;
    there.player.number = entry.event.player.number;
    return there == entry.event;
}

// Where the entry's event is now: at its place, or (after deletions before it) the last
// event equal to it; none when it is gone.
std::optional<std::size_t> locate(const std::vector<GameEvent>& list, const RecordedEvent& entry) {
    if (standsAt(list, entry)) {
        return entry.index;
    }
    const auto found = std::find(list.rbegin(), list.rend(), entry.event);
    if (found == list.rend()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(list.rend() - found - 1);
}

}  // namespace

void EventHistory::remember(RecordedEvent entry) {
    done_.push_back(std::move(entry));
    undone_.clear();
}

bool EventHistory::recordEvent(Game& game, Side side, const GameEvent& event, bool markFloor) {
    const std::vector<Flags> before = periodFlags(game.team(side));
    if (!rules_engine::recordEvent(game, side, event, markFloor)) {
        return false;
    }
    const auto& list = game.events(side);
    remember({side, list.size() - 1, list.back(), marksSince(before, game.team(side))});
    return true;
}

bool EventHistory::requestTimeOut(Game& game, const LeagueRules& rules, Side side) {
    if (!rules_engine::requestTimeOut(game, rules, side)) {
        return false;
    }
    const auto& list = game.events(side);
    remember({side, list.size() - 1, list.back(), {}});
    return true;
}

std::optional<RecordedEvent> EventHistory::undo(Game& game) {
    while (!done_.empty()) {
        RecordedEvent entry = std::move(done_.back());
        done_.pop_back();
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
    auto& list = game.events(entry.side);
    entry.index = std::min(entry.index, list.size());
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
