#include "core/records/lineup_figures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "core/records/clock_time.h"
#include "core/records/event_order.h"
#include "core/records/period.h"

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

Side sideOf(int index) {
    return index == 0 ? Side::Home : Side::Visitor;
}

// Walks the game in order and adds up what each player and lineup saw. The players on the
// floor and their lineup are kept as indexes into the figures, found again only when a
// substitution changes a floor, so a long game costs little more than its walk.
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
            for (std::size_t slot = 0; slot < kFloorSlots; ++slot) {
                seat(s, slot);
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
        const int s = sideIndex(sub.side);
        const auto slot = static_cast<std::size_t>(sub.slot - 1);
        settle(s);
        floors_[s][slot] = sub.in;
        seat(s, slot);
    }

    void event(const TimelineEvent& e) {
        passTime(e.period, e.clockTenths);
        score_[static_cast<std::size_t>(sideIndex(e.side))] += e.points;
    }

    GameLineupFigures finish(const ClockState& clock, int lastPeriod) {
        passTime(lastPeriod, -1);
        pass(clockAt_ - (clock.known ? clock.remainingTenths : 0));
        settle(0);
        settle(1);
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
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Credits the side's floor and lineup with the time passed and the points scored for and
    // against since they were last settled, so a stretch on the floor costs one credit however
    // many events it holds.
    void settle(int s) {
        const auto side = static_cast<std::size_t>(s);
        Settled& last = settled_[side];
        const Settled now{elapsed_, score_[side], score_[1 - side]};
        const auto tenths = static_cast<int>(now.elapsed - last.elapsed);
        const int pointsFor = now.pointsFor - last.pointsFor;
        const int pointsAgainst = now.pointsAgainst - last.pointsAgainst;
        last = now;
        if (tenths <= 0 && pointsFor == 0 && pointsAgainst == 0) {
            return;
        }
        for (std::size_t index : onFloor_[s]) {
            if (index != kNone) {
                credit(figures_.players[index], tenths, pointsFor, pointsAgainst);
            }
        }
        credit(lineup(s), tenths, pointsFor, pointsAgainst);
    }

    template <typename Figures>
    static void credit(Figures& f, int tenths, int pointsFor, int pointsAgainst) {
        *f.tenths += tenths;
        f.pointsFor += pointsFor;
        f.pointsAgainst += pointsAgainst;
    }

    // The player now in a slot, his figures made on his first appearance; the side's lineup
    // is found again at its next use.
    void seat(int s, std::size_t slot) {
        const std::string& name = floors_[s][slot];
        onFloor_[s][slot] = name.empty() ? kNone : playerIndex(sideOf(s), name);
        lineupAt_[static_cast<std::size_t>(s)] = kNone;
    }

    std::size_t playerIndex(Side side, const std::string& name) {
        const auto key = std::make_pair(sideIndex(side), name);
        auto found = playerIndex_.find(key);
        if (found == playerIndex_.end()) {
            found = playerIndex_.emplace(key, figures_.players.size()).first;
            figures_.players.push_back({side, name, 0, 0, 0});
        }
        return found->second;
    }

    LineupFigures& lineup(int s) {
        std::size_t& at = lineupAt_[static_cast<std::size_t>(s)];
        if (at == kNone) {
            at = lineupIndex(s);
        }
        return figures_.lineups[at];
    }

    std::size_t lineupIndex(int s) {
        std::vector<std::string> names;
        for (const std::string& name : floors_[s]) {
            if (!name.empty()) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        const auto key = std::make_pair(s, names);
        auto found = lineupIndex_.find(key);
        if (found == lineupIndex_.end()) {
            found = lineupIndex_.emplace(key, figures_.lineups.size()).first;
            figures_.lineups.push_back({sideOf(s), std::move(names), 0, 0, 0});
        }
        return found->second;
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
            pass(clockAt_);
            ++period_;
            clockAt_ = lengthOf(period_);
        }
        if (clockTenths >= 0 && period == period_ && clockTenths <= clockAt_) {
            pass(clockAt_ - clockTenths);
            clockAt_ = clockTenths;
        }
    }

    void pass(int tenths) {
        if (tenths > 0) {
            elapsed_ += tenths;
        }
    }

    const PeriodLengths& lengths_;
    std::array<Floor, 2> floors_;
    std::array<std::array<std::size_t, kFloorSlots>, 2> onFloor_{};
    std::array<std::size_t, 2> lineupAt_{kNone, kNone};
    GameLineupFigures figures_;
    std::map<std::pair<int, std::string>, std::size_t> playerIndex_;
    std::map<std::pair<int, std::vector<std::string>>, std::size_t> lineupIndex_;
    int period_ = 0;
    int clockAt_;
    // The game's time passed, in tenths, and each side's points so far; and where they stood
    // when each side's floor was last settled.
    struct Settled {
        std::int64_t elapsed = 0;
        int pointsFor = 0;
        int pointsAgainst = 0;
    };
    std::int64_t elapsed_ = 0;
    std::array<int, 2> score_{0, 0};
    std::array<Settled, 2> settled_{};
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
    sortLineups(lineups, !byPlusMinus && figures.minutesKnown);
    return lineups;
}

const OnFloorFigures* playerFigures(const GameLineupFigures& figures, Side side,
                                    const std::string& name) {
    const auto found =
        std::find_if(figures.players.begin(), figures.players.end(),
                     [&](const OnFloorFigures& p) { return p.side == side && p.name == name; });
    return found == figures.players.end() ? nullptr : &*found;
}

std::string floorTimeText(std::int64_t tenths) {
    constexpr int kSecondsPerMinute = 60;
    const std::int64_t seconds = std::max<std::int64_t>(0, tenths) / game_clock::kTenthsPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld",
                  static_cast<long long>(seconds / kSecondsPerMinute),
                  static_cast<long long>(seconds % kSecondsPerMinute));
    return text;
}

std::string plusMinusText(int value) {
    char text[16];
    std::snprintf(text, sizeof text, value > 0 ? "%+d" : "%d", value);
    return text;
}
