#include "core/stats/player_stat.h"

#include <algorithm>

#include "core/records/clock_time.h"
#include "core/records/event_codes.h"
#include "core/records/game_event.h"
#include "core/records/player.h"

namespace {

constexpr long double kPercent = 100.0L;
constexpr long double kPerGame = 1.0L;
constexpr double kTenthsPerMinute = game_clock::kTenthsPerMinute;

// num / den × scale in extended precision, or 0 when either count is below 1.
double quotient(std::int32_t num, std::int32_t den, long double scale) {
    if (num < 1 || den < 1) {
        return 0;
    }
    return static_cast<double>(static_cast<long double>(num) / den * scale);
}

void countShot(PlayerStat& s, std::int16_t result) {
    switch (result) {
        case shot_result::kTwoPointMade:
            ++s.twoAttempted;
            ++s.twoMade;
            s.totalPoints += 2;
            break;
        case shot_result::kThreePointMade:
            ++s.threeAttempted;
            ++s.threeMade;
            s.totalPoints += 3;
            break;
        case shot_result::kFreeThrowMade:
            ++s.freeThrowsAttempted;
            ++s.freeThrowsMade;
            s.totalPoints += 1;
            break;
        case shot_result::kTwoPointMissed:
            ++s.twoAttempted;
            break;
        case shot_result::kThreePointMissed:
            ++s.threeAttempted;
            break;
        case shot_result::kFreeThrowMissed:
            ++s.freeThrowsAttempted;
            break;
        default:
            break;
    }
}

double perGame(double value, std::int32_t games) {
    return games > 0 ? value / games : 0;
}

}  // namespace

void PlayerStat::countEvent(const GameEvent& event) {
    switch (event.type) {
        case event_type::kShot:
            countShot(*this, event.shotResult);
            break;
        case event_type::kAssist:
            ++assists;
            break;
        case event_type::kFoul:
            ++(event.foulKind == foul_kind::kOffensive ? offensiveFouls : defensiveFouls);
            break;
        case event_type::kTechnicalFoul:
            if (event.technicalKind == technical_kind::kPlayer) {
                ++technicalFouls;
            }
            break;
        case event_type::kSteal:
            ++steals;
            break;
        case event_type::kRebound:
            ++(event.reboundKind == rebound_kind::kOffensive ? offensiveRebounds
                                                             : defensiveRebounds);
            break;
        case event_type::kTurnover:
            ++turnovers;
            break;
        case event_type::kBlockedShot:
            ++blockedShots;
            break;
        default:
            break;
    }
}

void PlayerStat::countPeriods(const Player& player) {
    auto periods = static_cast<std::int32_t>(std::count_if(
        player.playedInPeriod.begin(), player.playedInPeriod.end(), [](auto f) { return f != 0; }));
    periodsPlayed += periods;
    if (periods > 0) {
        ++gamesPlayed;
    }
}

void PlayerStat::addInto(PlayerStat& totals) const {
    totals.gamesPlayed = std::max(totals.gamesPlayed, gamesPlayed);
    totals.periodsPlayed = std::max(totals.periodsPlayed, periodsPlayed);
    totals.addCounts(*this);
}

void PlayerStat::addGame(const PlayerStat& game) {
    gamesPlayed += game.gamesPlayed;
    periodsPlayed += game.periodsPlayed;
    addCounts(game);
}

void PlayerStat::addCounts(const PlayerStat& other) {
    totalPoints += other.totalPoints;
    twoMade += other.twoMade;
    threeMade += other.threeMade;
    freeThrowsMade += other.freeThrowsMade;
    twoAttempted += other.twoAttempted;
    threeAttempted += other.threeAttempted;
    freeThrowsAttempted += other.freeThrowsAttempted;
    assists += other.assists;
    offensiveFouls += other.offensiveFouls;
    defensiveFouls += other.defensiveFouls;
    technicalFouls += other.technicalFouls;
    steals += other.steals;
    offensiveRebounds += other.offensiveRebounds;
    defensiveRebounds += other.defensiveRebounds;
    blockedShots += other.blockedShots;
    turnovers += other.turnovers;
}

void PlayerStat::takeFloor(const FloorTotals& floor) {
    floorGames = floor.games;
    minutesGames = floor.minutesGames;
    floorTenths = floor.tenths;
    plusMinus = floor.plusMinus();
}

void PlayerStat::deriveValues() {
    pointsPerGame = quotient(totalPoints, gamesPlayed, kPerGame);
    twoPercent = quotient(twoMade, twoAttempted, kPercent);
    threePercent = quotient(threeMade, threeAttempted, kPercent);
    freeThrowPercent = quotient(freeThrowsMade, freeThrowsAttempted, kPercent);
    fieldGoalsMade = twoMade + threeMade;
    fieldGoalsAttempted = twoAttempted + threeAttempted;
    fieldGoalPercent = quotient(fieldGoalsMade, fieldGoalsAttempted, kPercent);
    assistsPerGame = quotient(assists, gamesPlayed, kPerGame);
    // Technicals are not part of the fouls per game.
    foulsPerGame = quotient(offensiveFouls + defensiveFouls, gamesPlayed, kPerGame);
    stealsPerGame = quotient(steals, gamesPlayed, kPerGame);
    reboundsPerGame = quotient(offensiveRebounds + defensiveRebounds, gamesPlayed, kPerGame);
    blockedShotsPerGame = quotient(blockedShots, gamesPlayed, kPerGame);
    turnoversPerGame = quotient(turnovers, gamesPlayed, kPerGame);
    minutesPerGame = perGame(static_cast<double>(floorTenths) / kTenthsPerMinute, minutesGames);
    plusMinusPerGame = perGame(plusMinus, floorGames);
}
