// Statistics over a game file: any file is either counted as unreadable or accumulated,
// sorted by every key and exported; the totals line is always last and adds up.

#include <algorithm>

#include "core/records/game.h"
#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

namespace {

// Sixteen copies are read on threads and must add up to eight times what the two read one
// after the other gave (the record order included); two gave stat, sorted by the last key.
void checkReadOnThreads(Stat& two, const std::string& path) {
    constexpr int kCopies = 16;
    constexpr int kTimes = kCopies / 2;
    Stat many;
    many.teamName = two.teamName;
    for (int i = 0; i < kCopies; ++i) {
        many.addFile(path);
    }
    many.accumulate();
    two.accumulate();  // back in the order the names were met
    check(many.playerCount() == two.playerCount(), "threads find the same players");
    check(many.leftOut().size() == kTimes * two.leftOut().size(), "threads leave out the same");
    for (std::size_t r = 0; r < two.players().size(); ++r) {
        check(many.players()[r].name == two.players()[r].name, "threads keep the record order");
        for (const StatColumn& c : statColumns()) {
            if (c.isCounter()) {
                check(c.value(many.players()[r]) == kTimes * c.value(two.players()[r]),
                      "threads add up every counter");
            }
        }
    }
}

}  // namespace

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
    // Only the games the team played; a roster naming a player twice counts him twice a game.
    const bool counted = stat.leftOut().empty();
    check(counted ? totals.gamesPlayed >= 2 : totals.gamesPlayed == 0,
          "the games the team played count toward its games played");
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
    checkReadOnThreads(stat, path);
    return 0;
}
