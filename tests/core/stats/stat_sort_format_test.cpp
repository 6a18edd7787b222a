#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "core/stats/stat.h"
#include "core/stats/stat_format.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

constexpr const char* kTeam = "Eagles";

// A stat accumulated from one game in which each player made the given two-pointers and
// three-pointers; the names meet in the order given.
class Sorting : public ::testing::Test {
protected:
    struct Line {
        std::string name;
        int twos;
        int threes;
    };

    void build(const std::vector<Line>& lines) {
        GameBuilder g(kTeam, "Hawks");
        for (const Line& l : lines) {
            g.player(Side::Home, l.name, {0})
                .repeat(Side::Home, shot(l.name, shot_result::kTwoPointMade), l.twos)
                .repeat(Side::Home, shot(l.name, shot_result::kThreePointMade), l.threes);
        }
        stat.teamName = kTeam;
        stat.addFile(g.save(dir, "g.gam"));
        stat.accumulate();
    }

    std::vector<std::string> names() const { return recordNames(stat); }

    TempDir dir;
    Stat stat;
};

const std::string kTotals(kTotalsName);

}  // namespace

struct SortCase {
    const char* what;
    SortKey key;
    std::vector<std::string> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.what;
}

class SortOrders : public Sorting, public ::testing::WithParamInterface<SortCase> {};

// TP: A 2, B 4, C 2, D 4. 2M: A 1, B 2, C 1, D 2. 3M: all 0 but E, who has nothing else.
TEST_P(SortOrders, SelectionSortPlacesTiesAsItsExchangesDo) {
    build({{"A", 1, 0}, {"B", 2, 0}, {"C", 1, 0}, {"D", 2, 0}, {"E", 0, 0}});
    stat.sortBy(GetParam().key);
    EXPECT_EQ(names(), GetParam().expected);
    EXPECT_EQ(stat.players().back().totalPoints, 12);
    for (int i = 0; i + 1 < stat.playerCount(); ++i) {
        EXPECT_EQ(stat.indexOf(stat.players()[static_cast<std::size_t>(i)].name), i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SortOrders,
    ::testing::Values(
        // Position 0 takes B; then D (the first larger found) is exchanged with A, which
        // moves A behind C although they were in order before.
        SortCase{"TotalPoints", sort_key::kTotalPoints, {"B", "D", "C", "A", "E", kTotals}},
        SortCase{"TwoPercent", 6, {"A", "B", "C", "D", "E", kTotals}},
        SortCase{"GamesPlayedAllEqual", sort_key::kGamesPlayed, {"A", "B", "C", "D", "E", kTotals}},
        SortCase{"KeyBelowRange", -1, {"A", "B", "C", "D", "E", kTotals}},
        SortCase{"KeyAboveRange", sort_key::kCount, {"A", "B", "C", "D", "E", kTotals}}),
    CaseName());

TEST_F(Sorting, DerivedKeysCompareAsFloats) {
    // FG%: A 100, B 50 (one of two), C 0. PPG: A 2, B 3, C 0.
    GameBuilder g(kTeam, "Hawks");
    g.player(Side::Home, "C", {0})
        .player(Side::Home, "B", {0})
        .player(Side::Home, "A", {0})
        .events(Side::Home,
                {shot("C", shot_result::kTwoPointMissed), shot("B", shot_result::kThreePointMade),
                 shot("B", shot_result::kTwoPointMissed), shot("A", shot_result::kTwoPointMade)});
    stat.teamName = kTeam;
    stat.addFile(g.save(dir, "g.gam"));
    stat.accumulate();
    stat.sortBy(12);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", kTotals}));
    stat.sortBy(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C", kTotals}));
}

TEST_F(Sorting, TotalsLineStaysLastForEveryKey) {
    build({{"A", 1, 2}, {"B", 3, 0}});
    for (SortKey key = 0; key < sort_key::kCount; ++key) {
        stat.sortBy(key);
        EXPECT_EQ(stat.players().back().name, kTotals) << key;
        EXPECT_EQ(stat.players().back().totalPoints, 14) << key;
    }
}

TEST(StatColumns, NamesLabelsAndOrders) {
    const auto& columns = statColumns();
    EXPECT_EQ(columns[0].sortName, "Games Played");
    EXPECT_EQ(columns[2].label, "TP");
    EXPECT_EQ(columns[16].sortName, "Assists");
    EXPECT_EQ(columns[21].label, "TECH");
    EXPECT_EQ(columns[21].exportHeader, "TF");
    EXPECT_EQ(columns[30].sortName, "Turnovers Per Game");
    EXPECT_EQ(sortKeyNamed("Field Goals Percentage"), 12);
    EXPECT_EQ(sortKeyNamed("total points"), -1);
    std::set<SortKey> keys(fieldOrder().begin(), fieldOrder().end());
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(sort_key::kCount));
    // PlayerStat lists its counters before its rates.
    auto firstRate = std::find_if(fieldOrder().begin(), fieldOrder().end(),
                                  [](SortKey k) { return !statColumn(k).isCounter(); });
    EXPECT_TRUE(std::all_of(firstRate, fieldOrder().end(),
                            [](SortKey k) { return !statColumn(k).isCounter(); }));
    EXPECT_EQ(statColumn(fieldOrder()[3]).fieldName, "twoAttempted");
}

struct FormatCase {
    float value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " as " << c.text;
}

class DerivedText : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DerivedText, MatchesTheTableForm) {
    EXPECT_EQ(stat_format::derivedText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, DerivedText,
                         ::testing::Values(FormatCase{0.0f, ".000"}, FormatCase{0.5f, ".500"},
                                           FormatCase{0.75f, ".750"}, FormatCase{0.0004f, ".000"},
                                           FormatCase{0.9996f, "1.000"}, FormatCase{1.0f, "1.00"},
                                           FormatCase{2.345f, "2.35"}, FormatCase{50.0f, "50.00"},
                                           FormatCase{66.666664f, "66.67"},
                                           FormatCase{100.0f, "100.00"}));

TEST(CellText, CountersAsIntegersAndRatesAsDerivedText) {
    PlayerStat r("Ann");
    r.totalPoints = 40000;
    r.fieldGoalPercent = 0.25f;
    r.pointsPerGame = 12.5f;
    EXPECT_EQ(stat_format::cellText(r, statColumn(sort_key::kTotalPoints)), "40000");
    EXPECT_EQ(stat_format::cellText(r, statColumn(12)), ".250");
    EXPECT_EQ(stat_format::cellText(r, statColumn(3)), "12.50");
}
