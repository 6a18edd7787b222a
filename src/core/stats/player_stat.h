#pragma once

#include <cstdint>
#include <string>

struct GameEvent;
struct Player;

// One statistics line: a player's figures over the selected games, or the team's totals.
// Counters are 32-bit so that a season of games cannot overflow the team's totals.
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
    float pointsPerGame = 0;
    float twoPercent = 0;
    float threePercent = 0;
    float fieldGoalPercent = 0;
    float freeThrowPercent = 0;
    float assistsPerGame = 0;
    float foulsPerGame = 0;
    float reboundsPerGame = 0;
    float stealsPerGame = 0;
    float blockedShotsPerGame = 0;
    float turnoversPerGame = 0;

    PlayerStat() = default;
    explicit PlayerStat(std::string playerName) : name(std::move(playerName)) {}

    bool operator==(const PlayerStat&) const = default;

    // Adds what one event of the player's team counts for him.
    void countEvent(const GameEvent& event);
    // Adds the periods a roster entry was on the floor in, and the game when there was one.
    void countPeriods(const Player& player);
    // Adds a player's line into the team's totals: largest GP and PP, summed counts.
    void addInto(PlayerStat& totals) const;
    // Sets FGA, FGM and every rate from the counters.
    void deriveValues();
};
