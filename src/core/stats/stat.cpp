#include "core/stats/stat.h"

#include <algorithm>
#include <utility>

#include "core/records/game.h"
#include "core/stats/analysed_game.h"
#include "core/stats/exchange_sort_order.h"

void Stat::addFile(const std::string& path) {
    files_.push_back(path);
}

bool Stat::contains(const std::string& name) const {
    return name.empty() || indexOf(name) >= 0;
}

int Stat::indexOf(const std::string& name) const {
    auto it = index_.find(name);
    if (it != index_.end()) {
        return it->second;
    }
    return hasTotals_ && name == kTotalsName ? playerCount() - 1 : -1;
}

void Stat::addPlayer(const std::string& name) {
    if (!contains(name)) {
        recordIndex(name);
    }
}

int Stat::recordIndex(std::string_view name) {
    if (auto it = index_.find(name); it != index_.end()) {
        return it->second;
    }
    int index = playerCount();
    index_.emplace(std::string(name), index);
    players_.emplace_back(std::string(name));
    return index;
}

void Stat::accumulate() {
    players_.clear();
    index_.clear();
    hasTotals_ = false;
    leftOut_.clear();
    for (const std::string& path : files_) {
        accumulateFile(path);
    }
    // Only the games the team played are its games; the others are named as left out.
    addTotals(fileCount() - static_cast<int>(leftOut_.size()));
}

std::string Stat::leftOutText() const {
    return ::leftOutText(leftOut_, fileCount(), teamName);
}

void Stat::accumulateFile(const std::string& path) {
    Game game(false);
    // A game of a team against itself counts it as the visitors. The other side's events
    // are not counted, so they are not decoded either.
    if (std::optional<Side> side =
            readAnalysedGame(path, teamName, game, leftOut_, AnalysedEvents::TeamOnly)) {
        countSide(game.team(*side), game.events(*side));
    }
}

PlayerStat& Stat::recordFor(const PlayerName& name) {
    int index = gameNames_.find(name);
    if (index == GameNameIndex::kAbsent) {
        index = recordIndex(name.view());
        gameNames_.add(name, index);
    }
    return players_[static_cast<std::size_t>(index)];
}

void Stat::countSide(const Team& team, const std::vector<GameEvent>& events) {
    gameNames_.clear();  // it pointed into the previous game
    for (const GameEvent& event : events) {
        if (!event.player.name.empty()) {
            recordFor(event.player.name).countEvent(event);
        }
    }
    for (const Player& player : team.roster.players) {
        if (!player.name.empty()) {
            recordFor(player.name).countPeriods(player);
        }
    }
}

void Stat::addTotals(int gamesCounted) {
    PlayerStat totals{std::string(kTotalsName)};
    totals.gamesPlayed = gamesCounted;
    for (const PlayerStat& record : players_) {
        record.addInto(totals);
    }
    players_.push_back(std::move(totals));
    hasTotals_ = true;
    for (PlayerStat& record : players_) {
        record.deriveValues();
    }
}

void Stat::sortBy(SortKey key) {
    if (!sort_key::valid(key)) {
        return;
    }
    const StatColumn& column = statColumn(key);
    const auto sorted = static_cast<std::size_t>(std::max(playerCount() - 1, 0));
    std::vector<double> values;  // the totals line stays where it is
    values.reserve(sorted);
    for (std::size_t i = 0; i < sorted; ++i) {
        values.push_back(column.value(players_[i]));
    }
    const std::vector<int> order = exchangeSortOrder(values);
    std::vector<PlayerStat> reordered;
    reordered.reserve(players_.size());
    for (int from : order) {
        reordered.push_back(std::move(players_[static_cast<std::size_t>(from)]));
    }
    for (std::size_t i = sorted; i < players_.size(); ++i) {
        reordered.push_back(std::move(players_[i]));
    }
    players_ = std::move(reordered);
    // Every line is a player's but the totals: the totals line never takes part in a sort.
    for (std::size_t i = 0; i < sorted; ++i) {
        index_[players_[i].name] = static_cast<int>(i);
    }
}
