#include "core/stats/team_lineups.h"

namespace {

template <typename Totals, typename Key>
Totals& entry(std::vector<Totals>& list, std::map<Key, std::size_t>& index, const Key& key) {
    auto found = index.find(key);
    if (found == index.end()) {
        found = index.emplace(key, list.size()).first;
        list.emplace_back();
    }
    return list[found->second];
}

}  // namespace

void TeamLineups::addGame(const GameLineupFigures& figures, Side side) {
    if (!figures.known) {
        ++gamesNotKnown_;
        return;
    }
    ++gamesKnown_;
    gamesMinutesKnown_ += figures.minutesKnown ? 1 : 0;
    ++team_.games;
    team_.minutesGames += figures.minutesKnown ? 1 : 0;
    for (const OnFloorFigures& p : figures.players) {
        if (p.side != side) {
            continue;
        }
        FloorTotals& totals = entry(players_, playerIndex_, p.name);
        totals.name = p.name;
        ++totals.games;
        totals.pointsFor += p.pointsFor;
        totals.pointsAgainst += p.pointsAgainst;
        if (p.tenths) {
            ++totals.minutesGames;
            totals.tenths += *p.tenths;
            team_.tenths += *p.tenths;
        }
    }
    for (const LineupFigures& l : figures.lineups) {
        if (l.side != side) {
            continue;
        }
        LineupTotals& totals = entry(lineups_, lineupIndex_, l.players);
        const bool first = totals.games == 0;
        totals.players = l.players;
        ++totals.games;
        totals.pointsFor += l.pointsFor;
        totals.pointsAgainst += l.pointsAgainst;
        team_.pointsFor += l.pointsFor;
        team_.pointsAgainst += l.pointsAgainst;
        if (l.tenths && (first || totals.tenths)) {
            totals.tenths = totals.tenths.value_or(0) + *l.tenths;
        } else {
            totals.tenths.reset();
        }
    }
}

const FloorTotals* TeamLineups::player(const std::string& name) const {
    const auto found = playerIndex_.find(name);
    return found == playerIndex_.end() ? nullptr : &players_[found->second];
}

std::vector<LineupTotals> TeamLineups::top(bool byPlusMinus) const {
    std::vector<LineupTotals> lineups = lineups_;
    sortLineups(lineups, !byPlusMinus && minutesKnown());
    return lineups;
}
