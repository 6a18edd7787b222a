#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/clock_settings.h"
#include "core/records/game.h"
#include "core/records/lineup_record.h"

// One moment of a game that the lineup figures count: an event in the recording order of
// the whole game with its points and, when the clock ran, its time.
struct TimelineEvent {
    Side side = Side::Home;
    std::uint16_t order = 0;
    int period = 0;
    int points = 0;
    int clockTenths = -1;  // time left in the period; -1 unknown
};

// A player's figures from the time he was on the floor.
struct OnFloorFigures {
    Side side = Side::Home;
    std::string name;
    std::optional<int> tenths;  // time on the floor, when the clock ran throughout
    int pointsFor = 0;
    int pointsAgainst = 0;

    int plusMinus() const { return pointsFor - pointsAgainst; }
};

// Five players (or fewer, with a slot left empty) on the floor together.
struct LineupFigures {
    Side side = Side::Home;
    std::vector<std::string> players;  // sorted by name
    std::optional<int> tenths;
    int pointsFor = 0;
    int pointsAgainst = 0;

    int plusMinus() const { return pointsFor - pointsAgainst; }
};

struct GameLineupFigures {
    bool known = false;  // plus/minus and points on the floor
    bool minutesKnown = false;
    std::vector<OnFloorFigures> players;  // home then visitors, in order of first appearance
    std::vector<LineupFigures> lineups;   // in order of first appearance
};

// The length of each period of the game, indexed by period (0 for the indexes a game in halves
// leaves out).
using PeriodLengths = std::vector<int>;

// The figures of a game from its timeline (events sorted by order), its final floors (the
// teams' floor slots), its lineup record and the length of each period. The floor each side
// started with is the final floor with every substitution taken back. Minutes are known when
// the clock was kept and every substitution has its time; the game runs from the start of
// period 0 to the game's current period, each period before that played to 0:00 and the
// current one to the clock's time left.
GameLineupFigures lineupFigures(const Game& game, const std::vector<TimelineEvent>& timeline,
                                const LineupRecord& record, const PeriodLengths& lengths);

// The figures of a game as it stands: its events in the recording order with their clock
// stamps, its lineup record, and period lengths from the clock settings. Not known for a game
// recorded before substitutions were kept: one without a lineup record whose events carry no
// recording order (a game recorded since then with no substitution has an empty record and
// its floor as it started).
GameLineupFigures lineupFigures(const Game& game, const ClockSettings& settings);
// The timeline lineupFigures reads: every event in order, with its points and time.
std::vector<TimelineEvent> timelineOf(const Game& game);
// The length of every period up to the game's current one, by the scheme and the settings.
PeriodLengths periodLengths(const Game& game, const ClockSettings& settings);

// The lineups of one side, the longest on the floor first (by plus/minus when time is not
// known); ties keep their order of first appearance.
std::vector<LineupFigures> topLineups(const GameLineupFigures& figures, Side side,
                                      bool byPlusMinus);
