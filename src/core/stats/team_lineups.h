#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records/lineup_figures.h"

// One player's figures from his time on the floor over several games. Minutes count only the
// games whose clock was kept; plus/minus every game whose substitutions were kept.
struct FloorTotals {
    std::string name;
    std::int32_t games = 0;         // known games he was on the floor in
    std::int32_t minutesGames = 0;  // of those, the ones with the clock
    std::int64_t tenths = 0;
    std::int32_t pointsFor = 0;
    std::int32_t pointsAgainst = 0;

    std::int32_t plusMinus() const { return pointsFor - pointsAgainst; }
};

// Five players of the team on the floor together, over several games. The time is known when
// every game that counted had the clock.
struct LineupTotals {
    std::vector<std::string> players;  // sorted by name
    std::int32_t games = 0;
    std::optional<std::int64_t> tenths;
    std::int32_t pointsFor = 0;
    std::int32_t pointsAgainst = 0;

    std::int32_t plusMinus() const { return pointsFor - pointsAgainst; }
};

// The lineup figures of one team added up over the games it played; the games whose figures
// are not known are counted apart and add nothing.
class TeamLineups {
public:
    void addGame(const GameLineupFigures& figures, Side side);

    int gamesKnown() const { return gamesKnown_; }
    int gamesMinutesKnown() const { return gamesMinutesKnown_; }
    int gamesNotKnown() const { return gamesNotKnown_; }
    // Minutes are known when every known game had the clock.
    bool minutesKnown() const { return gamesKnown_ > 0 && gamesMinutesKnown_ == gamesKnown_; }

    // In order of first appearance.
    const std::vector<FloorTotals>& players() const { return players_; }
    // The player of that name, or null when he was never on the floor in a known game.
    const FloorTotals* player(const std::string& name) const;
    // The team itself: its minutes are the players' added up, its plus/minus the margin.
    const FloorTotals& team() const { return team_; }
    // The lineups, the longest on the floor first (by plus/minus when asked or when time is
    // not known); ties keep their order of first appearance.
    std::vector<LineupTotals> top(bool byPlusMinus) const;

private:
    std::vector<FloorTotals> players_;
    std::map<std::string, std::size_t> playerIndex_;
    std::vector<LineupTotals> lineups_;
    std::map<std::vector<std::string>, std::size_t> lineupIndex_;
    FloorTotals team_;
    int gamesKnown_ = 0;
    int gamesMinutesKnown_ = 0;
    int gamesNotKnown_ = 0;
};
