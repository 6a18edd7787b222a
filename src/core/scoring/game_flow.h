#pragma once

#include <string>
#include <vector>

#include "core/records/league_rules.h"
#include "core/scoring/play_by_play.h"

// When a figure was reached: the period and the score, home first.
struct FlowMoment {
    int period = 0;
    int homeScore = 0;
    int visitorScore = 0;
};

// A team's line of the line score and its game-flow figures.
struct TeamFlow {
    std::vector<int> points;    // by column of GameFlow::columns
    std::vector<int> fouls;     // team fouls (fouls of any kind; technicals not)
    std::vector<int> timeOuts;  // time outs used
    int totalPoints = 0;
    int largestLead = 0;
    FlowMoment largestLeadAt;  // when the lead was first that large
    int longestRun = 0;        // points in a row without the other team scoring
    FlowMoment longestRunEnd;
    int paintPoints = 0;         // made two-pointers from inside the lane
    int secondChancePoints = 0;  // after the team's own offensive rebound
    int pointsOffTurnovers = 0;  // after the other team's turnover or the team's steal
};

// The line score and the story of one game. The figures that need the recording order (lead
// changes, ties, leads, runs, second-chance points, points off turnovers) are estimated when
// the game's order is.
struct GameFlow {
    std::vector<int> columns;  // the first period index of each column: regulation, overtimes
    TeamFlow home;
    TeamFlow visitor;
    int leadChanges = 0;
    int timesTied = 0;
    bool estimated = false;

    const TeamFlow& team(Side side) const { return side == Side::Home ? home : visitor; }
};

namespace game_flow {

// threePointArc chooses the lane of the court drawing (see court_lane).
GameFlow of(const PlayByPlay& pbp, ThreePointArc threePointArc);

// "1".."4" (or "1", "2" in halves), "OT1", "OT2", ...
std::string columnLabel(const GameFlow& flow, std::size_t column, bool usesHalves);

// "7 (Q2, 21-14)": a figure with the moment it was reached; just "0" when it never was.
std::string withMoment(int figure, const FlowMoment& at, bool usesHalves);

// One figure of both teams as the summary tables show it.
struct FigureRow {
    std::string label;
    std::string home;
    std::string visitor;
};
// "Largest lead", "Longest run", "Points in the paint", "Second-chance points", "Points off
// turnovers".
std::vector<FigureRow> figureRows(const GameFlow& flow, bool usesHalves);

// The line score as rows of cells: a heading row ("", "1", ..., "OT1", "T"), then each team's
// points, then each team's fouls and time outs by column ("<team> fouls", ...), totals last.
std::vector<std::vector<std::string>> lineScoreRows(const GameFlow& flow, const Game& game);

// "Lead changes: 3, times tied: 2", and " (order estimated)" when the order is.
std::string leadLine(const GameFlow& flow);

// The figures as lines of text: "Lead changes: 3", "Hawks largest lead: 7 (Q2, 21-14)", ...;
// the order-dependent ones end in " (estimated)" when the order is.
std::vector<std::string> figureLines(const GameFlow& flow, const Game& game);

}  // namespace game_flow
