#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/clock_settings.h"
#include "core/stats/left_out_game.h"
#include "core/stats/player_stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/team_lineups.h"
#include "core/stats/text_hash.h"

class GameTally;

// Per-player statistics of one team over a selection of game files, with the team's totals
// as the last line. Records appear in the order their names were first met; a name index
// beside them keeps accumulation linear in the number of events.
class Stat {
public:
    // The team to analyse, matched exactly against the teams of each game.
    std::string teamName;
    // The period lengths for the minutes of a game whose lineup record does not keep them.
    ClockSettings clockSettings;

    // Paths are kept whole and there is no limit on their number.
    void addFile(const std::string& path);
    void accumulate();
    // Descending over every record but the last (the totals line), ties placed as a
    // selection sort's exchanges place them; O(P log P).
    void sortBy(SortKey key);

    // True for an empty name too, so that an empty name is never added.
    bool contains(const std::string& name) const;
    int indexOf(const std::string& name) const;
    // Appends a zeroed record unless contains(name), so no two records share a name.
    void addPlayer(const std::string& name);

    int fileCount() const { return static_cast<int>(files_.size()); }
    const std::vector<std::string>& files() const { return files_; }
    int playerCount() const { return static_cast<int>(players_.size()); }
    const std::vector<PlayerStat>& players() const { return players_; }

    // Games of the last accumulation that added nothing, not even a game to the totals' GP,
    // in the order selected.
    const std::vector<LeftOutGame>& leftOut() const { return leftOut_; }
    // The line that names them; empty when every game counted.
    std::string leftOutText() const;
    // The team's figures from the time on the floor over the games of the last accumulation.
    const TeamLineups& lineups() const { return lineups_; }

private:
    // The index of the record of name, appended when there is none.
    int recordIndex(std::string_view name);
    void add(const GameTally& game);
    // The totals line over the games that counted; a player's GP can only be larger.
    void addTotals(int gamesCounted);

    std::vector<std::string> files_;
    std::vector<PlayerStat> players_;
    // Player names to their records' indexes; the totals line is never in it, so a player
    // who is really named "TEAM TOTALS" keeps a line of his own.
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> index_;
    // True once accumulated: the last record is then the totals line, whatever the names.
    bool hasTotals_ = false;
    std::vector<LeftOutGame> leftOut_;
    TeamLineups lineups_;
};
