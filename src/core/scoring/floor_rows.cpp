#include "core/scoring/floor_rows.h"

#include <algorithm>

namespace floor_rows {

std::string timeText(const std::optional<int>& tenths) {
    return tenths ? floorTimeText(*tenths) : kNotKnown;
}

std::string namesText(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += text.empty() ? name : ", " + name;
    }
    return text;
}

Rows players(const Game& game, const GameLineupFigures& figures) {
    Rows rows{{"Minutes and plus/minus", "MIN", "+/-"}};
    if (!figures.known) {
        rows.push_back({"Both teams", kNotKnown, kNotKnown});
        return rows;
    }
    for (Side side : {Side::Home, Side::Visitor}) {
        rows.push_back({game.team(side).teamName, "", ""});
        for (const OnFloorFigures& p : figures.players) {
            if (p.side == side) {
                rows.push_back({p.name, timeText(p.tenths), plusMinusText(p.plusMinus())});
            }
        }
    }
    return rows;
}

Rows lineups(const Game& game, const GameLineupFigures& figures, int count) {
    const bool byTime = figures.minutesKnown;
    Rows rows{
        {byTime ? "Top lineups by time" : "Top lineups by plus/minus", "MIN", "PF", "PA", "+/-"}};
    if (!figures.known) {
        rows.push_back({"Both teams", kNotKnown, kNotKnown, kNotKnown, kNotKnown});
        return rows;
    }
    for (Side side : {Side::Home, Side::Visitor}) {
        const std::vector<LineupFigures> top = topLineups(figures, side, !byTime);
        const std::size_t shown = std::min(top.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < shown; ++i) {
            const LineupFigures& l = top[i];
            rows.push_back({game.team(side).teamName + ": " + namesText(l.players),
                            timeText(l.tenths), std::to_string(l.pointsFor),
                            std::to_string(l.pointsAgainst), plusMinusText(l.plusMinus())});
        }
    }
    return rows;
}

}  // namespace floor_rows
