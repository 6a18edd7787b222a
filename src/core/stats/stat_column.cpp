#include "core/stats/stat_column.h"

#include <algorithm>

namespace {

using S = PlayerStat;

constexpr StatColumn counter(std::string_view sortName, std::string_view label,
                             std::string_view exportHeader, std::string_view fieldName,
                             std::int32_t S::*field) {
    return {sortName, label, exportHeader, fieldName, field, nullptr};
}

constexpr StatColumn derived(std::string_view sortName, std::string_view label,
                             std::string_view fieldName, float S::*field) {
    return {sortName, label, label, fieldName, nullptr, field};
}

constexpr std::array<StatColumn, sort_key::kCount> kColumns = {
    counter("Games Played", "GP", "GP", "gamesPlayed", &S::gamesPlayed),
    counter("Periods Played", "PP", "PP", "periodsPlayed", &S::periodsPlayed),
    counter("Total Points", "TP", "TP", "totalPoints", &S::totalPoints),
    derived("Points Per Game", "PPG", "pointsPerGame", &S::pointsPerGame),
    counter("2-Pointers Made", "2M", "2M", "twoMade", &S::twoMade),
    counter("2-Pointers Attempted", "2A", "2A", "twoAttempted", &S::twoAttempted),
    derived("2-Pointers Percentage", "2%", "twoPercent", &S::twoPercent),
    counter("3-Pointers Made", "3M", "3M", "threeMade", &S::threeMade),
    counter("3-Pointers Attempted", "3A", "3A", "threeAttempted", &S::threeAttempted),
    derived("3-Pointers Percentage", "3%", "threePercent", &S::threePercent),
    counter("Field Goals Made", "FGM", "FGM", "fieldGoalsMade", &S::fieldGoalsMade),
    counter("Field Goals Attempted", "FGA", "FGA", "fieldGoalsAttempted", &S::fieldGoalsAttempted),
    derived("Field Goals Percentage", "FG%", "fieldGoalPercent", &S::fieldGoalPercent),
    counter("Free Throws Made", "FTM", "FTM", "freeThrowsMade", &S::freeThrowsMade),
    counter("Free Throws Attempted", "FTA", "FTA", "freeThrowsAttempted", &S::freeThrowsAttempted),
    derived("Free Throws Percentage", "FT%", "freeThrowPercent", &S::freeThrowPercent),
    counter("Assists", "AS", "AS", "assists", &S::assists),
    derived("Assists Per Game", "APG", "assistsPerGame", &S::assistsPerGame),
    counter("Offensive Fouls", "OF", "OF", "offensiveFouls", &S::offensiveFouls),
    counter("Defensive Fouls", "DF", "DF", "defensiveFouls", &S::defensiveFouls),
    derived("Fouls Per Game", "FPG", "foulsPerGame", &S::foulsPerGame),
    counter("Technical Fouls", "TECH", "TF", "technicalFouls", &S::technicalFouls),
    counter("Offensive Rebounds", "OR", "OR", "offensiveRebounds", &S::offensiveRebounds),
    counter("Defensive Rebounds", "DR", "DR", "defensiveRebounds", &S::defensiveRebounds),
    derived("Rebounds Per Game", "RPG", "reboundsPerGame", &S::reboundsPerGame),
    counter("Steals", "ST", "S", "steals", &S::steals),
    derived("Steals Per Game", "SPG", "stealsPerGame", &S::stealsPerGame),
    counter("Blocked Shots", "BS", "BS", "blockedShots", &S::blockedShots),
    derived("Blocked Shots Per Game", "BPG", "blockedShotsPerGame", &S::blockedShotsPerGame),
    counter("Turnovers", "TO", "T", "turnovers", &S::turnovers),
    derived("Turnovers Per Game", "TPG", "turnoversPerGame", &S::turnoversPerGame),
};

// PlayerStat's declaration order, by key.
constexpr std::array<SortKey, sort_key::kCount> kFieldOrder = {
    0,  1,  2,  5,  4, 8, 7, 11, 10, 14, 13, 16, 18, 19, 21, 22,
    23, 25, 27, 29, 3, 6, 9, 12, 15, 17, 20, 24, 26, 28, 30};

}  // namespace

const std::array<StatColumn, sort_key::kCount>& statColumns() {
    return kColumns;
}

const StatColumn& statColumn(SortKey key) {
    return kColumns.at(static_cast<std::size_t>(key));
}

const std::array<SortKey, sort_key::kCount>& fieldOrder() {
    return kFieldOrder;
}

SortKey sortKeyNamed(std::string_view sortName) {
    auto it = std::find_if(kColumns.begin(), kColumns.end(),
                           [&](const StatColumn& c) { return c.sortName == sortName; });
    return it == kColumns.end() ? -1 : static_cast<SortKey>(it - kColumns.begin());
}
