#pragma once

#include <cstdint>
#include <string>

#include "core/stats/team_lineups.h"

struct GameEvent;
struct Player;

// One statistics line: a player's figures over the selected games, or the team's totals.
// Counters are 32-bit so that a season of games cannot overflow the team's totals; rates are
// double so that the export's six decimals are all true (66.666667, not 66.666664).
struct PlayerStat {
    std::string name;
    std::int32_t gamesPlayed = 0;
    std::int32_t periodsPlayed = 0;
    std::int32_t totalPoints = 0;
    std::int32_t twoAttempted = 0;
    std::int32_t twoMade = 0;
    std::int32_t threeAttempted = 0;
    std::int32_t threeMade = 0;
    std::int32_t fieldGoalsAttempted = 0;
    std::int32_t fieldGoalsMade = 0;
    std::int32_t freeThrowsAttempted = 0;
    std::int32_t freeThrowsMade = 0;
    std::int32_t assists = 0;
    std::int32_t offensiveFouls = 0;
    std::int32_t defensiveFouls = 0;
    std::int32_t technicalFouls = 0;
    std::int32_t offensiveRebounds = 0;
    std::int32_t defensiveRebounds = 0;
    std::int32_t steals = 0;
    std::int32_t blockedShots = 0;
    std::int32_t turnovers = 0;
    double pointsPerGame = 0;
    double twoPercent = 0;
    double threePercent = 0;
    double fieldGoalPercent = 0;
    double freeThrowPercent = 0;
    double assistsPerGame = 0;
    double foulsPerGame = 0;
    double reboundsPerGame = 0;
    double stealsPerGame = 0;
    double blockedShotsPerGame = 0;
    double turnoversPerGame = 0;
    // From the time on the floor, over the games that kept it (the export leaves them out):
    // the games each figure is known in, the sums, and the figures per game.
    std::int32_t floorGames = 0;
    std::int32_t minutesGames = 0;
    std::int64_t floorTenths = 0;
    std::int32_t plusMinus = 0;
    double minutesPerGame = 0;
    double plusMinusPerGame = 0;

    PlayerStat() = default;
    explicit PlayerStat(std::string playerName) : name(std::move(playerName)) {}

    bool operator==(const PlayerStat&) const = default;

    // Adds what one event of the player's team counts for him.
    void countEvent(const GameEvent& event);
    // Adds the periods a roster entry was on the floor in, and the game when there was one.
    void countPeriods(const Player& player);
    // Adds a player's line into the team's totals: largest GP and PP, summed counts.
    void addInto(PlayerStat& totals) const;
    // Adds what one game counted for the player: every counter summed, GP and PP too.
    void addGame(const PlayerStat& game);
    // Takes the figures from the time on the floor.
    void takeFloor(const FloorTotals& floor);
    // Sets FGA, FGM and every rate from the counters.
    void deriveValues();

private:
    // Sums the counters of other but GP and PP, which the totals and a game add differently.
    void addCounts(const PlayerStat& other);
};
