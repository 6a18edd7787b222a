// Statistics over a game file: any file is either counted as unreadable or accumulated,
// sorted by every key and exported; the totals line is always last and adds up.

#include <algorithm>

#include "core/records/game.h"
#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::scratch().write("stats.gam", data, size);
    Game game;
    const bool readable = game.load(path);
    Stat stat;
    // The team the game's first byte picks, so both sides and a missing team are tried.
    const int pick = size > 0 ? data[0] % 3 : 2;
    stat.teamName = !readable || pick == 2 ? std::string("Nobody")
                                           : game.team(pick ? Side::Home : Side::Visitor).teamName;
    stat.addFile(path);
    stat.addFile(path);
    stat.accumulate();

    check(stat.playerCount() >= 1 && stat.players().back().name == kTotalsName,
          "the totals line comes last");
    const auto unreadable = std::count_if(
        stat.leftOut().begin(), stat.leftOut().end(),
        [](const LeftOutGame& g) { return g.reason == LeftOutGame::Reason::Unreadable; });
    check(unreadable == (readable ? 0 : 2), "unreadable files are left out");
    check(stat.leftOut().empty() == stat.leftOutText().empty(), "left-out games are named");
    const PlayerStat& totals = stat.players().back();
    // At least every file; a roster naming a player twice counts him twice a game.
    check(totals.gamesPlayed >= 2, "every file counts toward the games played");
    std::int64_t points = 0;
    for (int i = 0; i + 1 < stat.playerCount(); ++i) {
        points += stat.players()[static_cast<std::size_t>(i)].totalPoints;
    }
    check(points == totals.totalPoints, "the totals add up the players' points");

    for (SortKey key = 0; key < sort_key::kCount; ++key) {
        stat.sortBy(key);
        check(stat.players().back().name == kTotalsName, "sorting keeps the totals last");
        for (const PlayerStat& record : stat.players()) {
            check(!stat_format::cellText(record, statColumn(key)).empty(), "every cell shows");
        }
    }
    check(!stat_export::text(stat).empty(), "the export is written");
    return 0;
}
