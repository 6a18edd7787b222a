#include "core/scoring/lineup_figures.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/records/event_order.h"
#include "core/records/period.h"
#include "core/scoring/game_clock.h"

namespace {

constexpr int kFloorSlots = 5;
using Floor = std::array<std::string, kFloorSlots>;  // slot 1..5 at 0..4

int sideIndex(Side side) {
    return side == Side::Home ? 0 : 1;
}

Floor finalFloor(const Team& team) {
    Floor floor;
    for (const Player& p : team.roster.players) {
        if (p.floorSlot >= 1 && p.floorSlot <= kFloorSlots) {
            floor[static_cast<std::size_t>(p.floorSlot - 1)] = p.name.str();
        }
    }
    return floor;
}

// Walks the game in order and adds up what each player and lineup saw.
class Tally {
public:
    Tally(const Game& game, const LineupRecord& record, const PeriodLengths& lengths)
        : lengths_(lengths), clockAt_(lengthOf(0)) {
        floors_[0] = finalFloor(game.homeTeam);
        floors_[1] = finalFloor(game.visitorTeam);
        for (auto sub = record.substitutions.rbegin(); sub != record.substitutions.rend(); ++sub) {
            floors_[sideIndex(sub->side)][static_cast<std::size_t>(sub->slot - 1)] = sub->out;
        }
        for (int s = 0; s < 2; ++s) {
            for (const std::string& name : floors_[s]) {
                if (!name.empty()) {
                    player(s == 0 ? Side::Home : Side::Visitor, name);
                }
            }
        }
        figures_.known = true;
        figures_.minutesKnown = record.clock.known;
        for (const Substitution& sub : record.substitutions) {
            figures_.minutesKnown = figures_.minutesKnown && sub.clockTenths >= 0;
        }
    }

    void substitution(const Substitution& sub) {
        passTime(sub.period, sub.clockTenths);
        std::string& slot = floors_[sideIndex(sub.side)][static_cast<std::size_t>(sub.slot - 1)];
        slot = sub.in;
        player(sub.side, sub.in);
    }

    void event(const TimelineEvent& e) {
        passTime(e.period, e.clockTenths);
        if (e.points == 0) {
            return;
        }
        for (Side side : {Side::Home, Side::Visitor}) {
            const bool scoring = side == e.side;
            for (const std::string& name : floors_[sideIndex(side)]) {
                if (!name.empty()) {
                    (scoring ? player(side, name).pointsFor : player(side, name).pointsAgainst) +=
                        e.points;
                }
            }
            (scoring ? lineup(side).pointsFor : lineup(side).pointsAgainst) += e.points;
        }
    }

    GameLineupFigures finish(const ClockState& clock, int lastPeriod) {
        passTime(lastPeriod, -1);
        credit(clockAt_ - (clock.known ? clock.remainingTenths : 0));
        if (!figures_.minutesKnown) {
            for (auto& p : figures_.players) {
                p.tenths.reset();
            }
            for (auto& l : figures_.lineups) {
                l.tenths.reset();
            }
        }
        return std::move(figures_);
    }

private:
    OnFloorFigures& player(Side side, const std::string& name) {
        const auto key = std::make_pair(sideIndex(side), name);
        auto found = playerIndex_.find(key);
        if (found == playerIndex_.end()) {
            found = playerIndex_.emplace(key, figures_.players.size()).first;
            figures_.players.push_back({side, name, 0, 0, 0});
        }
        return figures_.players[found->second];
    }

    LineupFigures& lineup(Side side) {
        std::vector<std::string> names;
        for (const std::string& name : floors_[sideIndex(side)]) {
            if (!name.empty()) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        const auto key = std::make_pair(sideIndex(side), names);
        auto found = lineupIndex_.find(key);
        if (found == lineupIndex_.end()) {
            found = lineupIndex_.emplace(key, figures_.lineups.size()).first;
            figures_.lineups.push_back({side, std::move(names), 0, 0, 0});
        }
        return figures_.lineups[found->second];
    }

    int lengthOf(int period) const {
        return period >= 0 && static_cast<std::size_t>(period) < lengths_.size()
                   ? lengths_[static_cast<std::size_t>(period)]
                   : 0;
    }

    // Moves the game's time to a moment: a later period first finishes the one before (and
    // any period skipped over) at 0:00. A moment without a time passes none.
    void passTime(int period, int clockTenths) {
        while (period > period_) {
            credit(clockAt_);
            ++period_;
            clockAt_ = lengthOf(period_);
        }
        if (clockTenths >= 0 && period == period_ && clockTenths <= clockAt_) {
            credit(clockAt_ - clockTenths);
            clockAt_ = clockTenths;
        }
    }

    void credit(int tenths) {
        if (tenths <= 0) {
            return;
        }
        for (Side side : {Side::Home, Side::Visitor}) {
            for (const std::string& name : floors_[sideIndex(side)]) {
                if (!name.empty()) {
                    *player(side, name).tenths += tenths;
                }
            }
            *lineup(side).tenths += tenths;
        }
    }

    const PeriodLengths& lengths_;
    std::array<Floor, 2> floors_;
    GameLineupFigures figures_;
    std::map<std::pair<int, std::string>, std::size_t> playerIndex_;
    std::map<std::pair<int, std::vector<std::string>>, std::size_t> lineupIndex_;
    int period_ = 0;
    int clockAt_;
};

}  // namespace

GameLineupFigures lineupFigures(const Game& game, const std::vector<TimelineEvent>& timeline,
                                const LineupRecord& record, const PeriodLengths& lengths) {
    Tally tally(game, record, lengths);
    auto sub = record.substitutions.begin();
    for (const TimelineEvent& e : timeline) {
        // A substitution made after the event of order N comes before the event N + 1.
        while (sub != record.substitutions.end() && sub->afterOrder < e.order) {
            tally.substitution(*sub++);
        }
        tally.event(e);
    }
    for (; sub != record.substitutions.end(); ++sub) {
        tally.substitution(*sub);
    }
    return tally.finish(record.clock, game.currentPeriod);
}

std::vector<TimelineEvent> timelineOf(const Game& game) {
    std::vector<TimelineEvent> timeline;
    const std::vector<EventRef> refs = event_order::inOrder(game);
    timeline.reserve(refs.size());
    std::uint16_t position = 0;
    for (const EventRef& ref : refs) {
        const GameEvent& e = game.events(ref.side)[ref.index];
        ++position;
        // An estimated order still places each event; its place stands in for the number.
        timeline.push_back({ref.side, e.order != event_order::kUnknown ? e.order : position,
                            e.period, eventPoints(e), game_clock::tenthsOfStamp(e.clock)});
    }
    return timeline;
}

PeriodLengths periodLengths(const Game& game, const ClockSettings& settings) {
    PeriodLengths lengths;
    const bool halves = game.usesHalves != 0;
    const LineupRecord& kept = game.lineups;
    for (int p = 0; p <= std::max<int>(0, game.currentPeriod); ++p) {
        const bool overtime = p >= period::kFirstOvertime;
        const bool skipped = halves && !overtime && p % 2 != 0;
        // The lengths the game's own clock ran, where it kept them.
        const int keptLength = overtime ? kept.overtimeTenths : kept.regulationTenths;
        lengths.push_back(skipped      ? 0
                          : keptLength ? keptLength
                                       : game_clock::periodLengthTenths(settings, halves, p));
    }
    return lengths;
}

GameLineupFigures lineupFigures(const Game& game, const ClockSettings& settings) {
    if (game.lineups.empty() && event_order::isEstimated(game)) {
        return {};
    }
    return lineupFigures(game, timelineOf(game), game.lineups, periodLengths(game, settings));
}

std::vector<LineupFigures> topLineups(const GameLineupFigures& figures, Side side,
                                      bool byPlusMinus) {
    std::vector<LineupFigures> lineups;
    for (const LineupFigures& l : figures.lineups) {
        if (l.side == side) {
            lineups.push_back(l);
        }
    }
    const bool byTime = !byPlusMinus && figures.minutesKnown;
    std::stable_sort(lineups.begin(), lineups.end(), [byTime](const auto& a, const auto& b) {
        return byTime ? a.tenths.value_or(0) > b.tenths.value_or(0) : a.plusMinus() > b.plusMinus();
    });
    return lineups;
}
