#include "core/scoring/game_flow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "core/records/court_lane.h"
#include "core/records/period.h"
#include "core/scoring/shot_kind.h"

namespace game_flow {
namespace {

using shot_kind::isFreeThrow;
using shot_kind::isMadeFieldGoal;
using shot_kind::isMiss;
using shot_kind::isMissedFieldGoal;

// Periods from here on share the last column, so a damaged period cannot make thousands.
constexpr int kLastColumnPeriod = period::kLastNamedOvertime + 1;
constexpr int kRegulationQuarters = 4;
constexpr int kRegulationHalves = 2;
constexpr int kPeriodsPerHalf = 2;
constexpr const char* kEstimated = " (estimated)";

int clampedPeriod(int period) {
    return std::clamp(period, period::kFirstQuarter, kLastColumnPeriod);
}

int regulationColumns(bool usesHalves) {
    return usesHalves ? kRegulationHalves : kRegulationQuarters;
}

std::size_t columnOf(int period, bool usesHalves) {
    const int p = clampedPeriod(period);
    if (p >= period::kFirstOvertime) {
        return static_cast<std::size_t>(regulationColumns(usesHalves) + p - period::kFirstOvertime);
    }
    return static_cast<std::size_t>(usesHalves ? p / kPeriodsPerHalf : p);
}

// The columns up to the one of period last: regulation, then each overtime.
std::vector<int> columnsTo(int last, bool usesHalves) {
    std::vector<int> columns;
    for (int c = 0; c < regulationColumns(usesHalves); ++c) {
        columns.push_back(usesHalves ? c * kPeriodsPerHalf : c);
    }
    for (int p = period::kFirstOvertime; p <= last; ++p) {
        columns.push_back(p);
    }
    return columns;
}

bool isFoul(const GameEvent& e) {
    return e.type == event_type::kFoul || e.type == event_type::kTechnicalFoul;
}

// Events that show the team acting had the ball or won it.
bool hasTheBall(const GameEvent& e) {
    switch (e.type) {
        case event_type::kShot:
        case event_type::kAssist:
        case event_type::kRebound:
        case event_type::kSteal:
        case event_type::kTurnover:
            return true;
        default:
            return false;
    }
}

// The stretch in which a team's points count towards one of the possession figures: open from
// its opening event until the other team scores or has the ball, or the team loses it; after
// a made field goal only the free throws that go with it still count.
class PossessionWindow {
public:
    void open() { state_ = State::Open; }

    // The points of the event that count; own: the event is the window's team's.
    int step(const GameEvent& e, bool own) {
        if (state_ == State::Closed) {
            return 0;
        }
        const int points = eventPoints(e);
        if (!own) {
            if (points > 0 || hasTheBall(e)) {
                state_ = State::Closed;
            }
            return 0;
        }
        if (isFreeThrow(e)) {
            return points;
        }
        if (state_ == State::FreeThrows) {
            if (!isFoul(e)) {
                state_ = State::Closed;
            }
            return 0;
        }
        if (isMadeFieldGoal(e)) {
            state_ = State::FreeThrows;
            return points;
        }
        if (e.type == event_type::kTurnover) {
            state_ = State::Closed;
        }
        return 0;
    }

private:
    enum class State { Closed, Open, FreeThrows };
    State state_ = State::Closed;
};

struct SideWalk {
    PossessionWindow secondChance;
    PossessionWindow offTurnover;
};

// Moves both teams' possession windows on by one event of side.
void followPossessions(GameFlow& flow, std::array<SideWalk, 2>& walks, Side eventSide,
                       const GameEvent& e) {
    for (const Side side : {Side::Home, Side::Visitor}) {
        SideWalk& walk = walks[side == Side::Home ? 0 : 1];
        TeamFlow& t = side == Side::Home ? flow.home : flow.visitor;
        const bool own = eventSide == side;
        t.secondChancePoints += walk.secondChance.step(e, own);
        t.pointsOffTurnovers += walk.offTurnover.step(e, own);
        if (own && e.type == event_type::kRebound && e.reboundKind == rebound_kind::kOffensive) {
            walk.secondChance.open();
        }
        if ((own && e.type == event_type::kSteal) || (!own && e.type == event_type::kTurnover)) {
            walk.offTurnover.open();
        }
    }
}

// One pass over the events: the line score, fouls, time outs, paint points and the
// possession figures.
void countEvents(GameFlow& flow, const PlayByPlay& pbp, ThreePointArc threePointArc) {
    const bool halves = pbp.game().usesHalves != 0;
    int last = period::kFourthQuarter;
    const auto widen = [&flow](std::size_t columns) {
        for (TeamFlow* t : {&flow.home, &flow.visitor}) {
            t->points.resize(columns, 0);
            t->fouls.resize(columns, 0);
            t->timeOuts.resize(columns, 0);
        }
    };
    widen(static_cast<std::size_t>(regulationColumns(halves)));
    const court_lane::Bounds lane = court_lane::bounds(threePointArc);
    std::array<SideWalk, 2> walks;
    for (const EventRef& ref : pbp.events()) {
        const GameEvent& e = pbp.event(ref);
        TeamFlow& t = ref.side == Side::Home ? flow.home : flow.visitor;
        const std::size_t c = columnOf(e.period, halves);
        if (c >= t.points.size()) {
            widen(c + 1);
            last = std::max(last, clampedPeriod(e.period));
        }
        const int points = eventPoints(e);
        t.points[c] += points;
        t.totalPoints += points;
        t.fouls[c] += e.type == event_type::kFoul ? 1 : 0;
        t.timeOuts[c] += e.type == event_type::kTimeOut ? 1 : 0;
        if (e.type == event_type::kShot && e.shotResult == shot_result::kTwoPointMade &&
            lane.contains(e.shotX, e.shotY)) {
            t.paintPoints += points;
        }
        followPossessions(flow, walks, ref.side, e);
    }
    flow.columns = columnsTo(last, halves);
}

void followScore(GameFlow& flow, const PlayByPlay& pbp) {
    int leader = 0;  // 1 home, -1 visitor, 0 nobody yet
    Side runSide = Side::Home;
    int run = 0;
    for (const PlayLine& line : pbp.lines()) {
        if (line.points == 0) {
            continue;
        }
        const Side side = line.event.side;
        TeamFlow& t = side == Side::Home ? flow.home : flow.visitor;
        const FlowMoment now{pbp.event(line.event).period, line.homeScore, line.visitorScore};
        run = side == runSide ? run + line.points : line.points;
        runSide = side;
        if (run > t.longestRun) {
            t.longestRun = run;
            t.longestRunEnd = now;
        }
        const int margin = line.homeScore - line.visitorScore;
        const int ahead = margin > 0 ? 1 : margin < 0 ? -1 : 0;
        if (ahead == 0) {
            ++flow.timesTied;
            continue;
        }
        if (leader != 0 && ahead != leader) {
            ++flow.leadChanges;
        }
        leader = ahead;
        TeamFlow& leading = ahead > 0 ? flow.home : flow.visitor;
        if (std::abs(margin) > leading.largestLead) {
            leading.largestLead = std::abs(margin);
            leading.largestLeadAt = now;
        }
    }
}

std::string momentText(const FlowMoment& at, bool usesHalves) {
    return play_text::periodLabel(at.period, usesHalves) + ", " + std::to_string(at.homeScore) +
           "-" + std::to_string(at.visitorScore);
}

}  // namespace

GameFlow of(const PlayByPlay& pbp, ThreePointArc threePointArc) {
    GameFlow flow;
    flow.estimated = pbp.estimated();
    countEvents(flow, pbp, threePointArc);
    followScore(flow, pbp);
    return flow;
}

std::string columnLabel(const GameFlow& flow, std::size_t column, bool usesHalves) {
    const int period = flow.columns.at(column);
    if (period >= period::kFirstOvertime) {
        return periodName(period, usesHalves);
    }
    return std::to_string(usesHalves ? period / kPeriodsPerHalf + 1 : period + 1);
}

std::string withMoment(int figure, const FlowMoment& at, bool usesHalves) {
    return figure == 0 ? "0" : std::to_string(figure) + " (" + momentText(at, usesHalves) + ")";
}

std::vector<FigureRow> figureRows(const GameFlow& flow, bool usesHalves) {
    const auto both = [&flow](auto figure) {
        return std::pair{figure(flow.home), figure(flow.visitor)};
    };
    std::vector<FigureRow> rows;
    const auto add = [&rows](const char* label, const std::pair<std::string, std::string>& f) {
        rows.push_back({label, f.first, f.second});
    };
    add("Largest lead", both([usesHalves](const TeamFlow& t) {
            return withMoment(t.largestLead, t.largestLeadAt, usesHalves);
        }));
    add("Longest run", both([usesHalves](const TeamFlow& t) {
            return withMoment(t.longestRun, t.longestRunEnd, usesHalves);
        }));
    add("Points in the paint",
        both([](const TeamFlow& t) { return std::to_string(t.paintPoints); }));
    add("Second-chance points",
        both([](const TeamFlow& t) { return std::to_string(t.secondChancePoints); }));
    add("Points off turnovers",
        both([](const TeamFlow& t) { return std::to_string(t.pointsOffTurnovers); }));
    return rows;
}

std::vector<std::vector<std::string>> lineScoreRows(const GameFlow& flow, const Game& game) {
    const bool halves = game.usesHalves != 0;
    std::vector<std::string> heading{""};
    for (std::size_t c = 0; c < flow.columns.size(); ++c) {
        heading.push_back(columnLabel(flow, c, halves));
    }
    heading.push_back("T");
    std::vector<std::vector<std::string>> rows{heading};
    const auto addRow = [&rows](std::string label, const std::vector<int>& figures) {
        std::vector<std::string> row{std::move(label)};
        int total = 0;
        for (const int f : figures) {
            row.push_back(std::to_string(f));
            total += f;
        }
        row.push_back(std::to_string(total));
        rows.push_back(std::move(row));
    };
    for (const Side side : {Side::Home, Side::Visitor}) {
        addRow(game.team(side).teamName, flow.team(side).points);
    }
    for (const Side side : {Side::Home, Side::Visitor}) {
        addRow(game.team(side).teamName + " fouls", flow.team(side).fouls);
    }
    for (const Side side : {Side::Home, Side::Visitor}) {
        addRow(game.team(side).teamName + " time outs", flow.team(side).timeOuts);
    }
    return rows;
}

std::string leadLine(const GameFlow& flow) {
    std::string line = "Lead changes: ";
    line += std::to_string(flow.leadChanges);
    line += ", times tied: ";
    line += std::to_string(flow.timesTied);
    if (flow.estimated) {
        line += " (order estimated)";
    }
    return line;
}

std::vector<std::string> figureLines(const GameFlow& flow, const Game& game) {
    const std::string estimated = flow.estimated ? kEstimated : "";
    std::vector<std::string> lines = {
        "Lead changes: " + std::to_string(flow.leadChanges) + estimated,
        "Times tied: " + std::to_string(flow.timesTied) + estimated,
    };
    const std::vector<FigureRow> rows = figureRows(flow, game.usesHalves != 0);
    for (const Side side : {Side::Home, Side::Visitor}) {
        for (const FigureRow& row : rows) {
            const bool needsOrder = row.label != "Points in the paint";
            std::string label = row.label;
            label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
            lines.push_back(game.team(side).teamName + " " + label + ": " +
                            (side == Side::Home ? row.home : row.visitor) +
                            (needsOrder ? estimated : ""));
        }
    }
    return lines;
}

}  // namespace game_flow
