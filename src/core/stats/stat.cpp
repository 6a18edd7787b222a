#include "core/stats/stat.h"

#include <algorithm>
#include <utility>

#include "core/records/game.h"
#include "core/stats/analysed_game.h"
#include "core/stats/exchange_sort_order.h"
#include "core/stats/game_tally.h"
#include "core/stats/in_order_reads.h"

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
    lineups_ = {};
    // Each game is read and counted on its own, on a reading thread; here they are added up
    // in the order selected, so the records keep the order their names were first met.
    auto read = [this](std::size_t i) {
        return GameTally::of(readAnalysedGame(files_[i], teamName), clockSettings);
    };
    in_order_reads::run<GameTally>(files_.size(), read,
                                   [this](std::size_t, const GameTally& game) { add(game); });
    // Only the games the team played are its games; the others are named as left out.
    addTotals(fileCount() - static_cast<int>(leftOut_.size()));
}

std::string Stat::leftOutText() const {
    return ::leftOutText(leftOut_, fileCount(), teamName);
}

void Stat::add(const GameTally& game) {
    if (game.leftOut()) {
        leftOut_.push_back(*game.leftOut());
    }
    if (!game.side()) {
        return;
    }
    for (const GameTally::Line& line : game.lines()) {
        players_[static_cast<std::size_t>(recordIndex(line.name.view()))].addGame(line.counts);
    }
    lineups_.addGame(game.floor(), *game.side());
}

void Stat::addTotals(int gamesCounted) {
    // Every player on the floor is on his roster, so each has his line already.
    for (const FloorTotals& floor : lineups_.players()) {
        players_[static_cast<std::size_t>(recordIndex(floor.name))].takeFloor(floor);
    }
    PlayerStat totals{std::string(kTotalsName)};
    totals.gamesPlayed = gamesCounted;
    for (const PlayerStat& record : players_) {
        record.addInto(totals);
    }
    players_.push_back(std::move(totals));
    hasTotals_ = true;
    players_.back().takeFloor(lineups_.team());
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
