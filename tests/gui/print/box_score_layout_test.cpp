#include <gtest/gtest.h>

#include "gui/print/box_score_layout.h"
#include "gui/print/page_header_layout.h"
#include "support/stats_games.h"

namespace {

using namespace box_score;

// Font measures of a Letter page at 300 units an inch: the body font 32 high, l of 15.
constexpr Measures kLetter{24, 32, 15};
constexpr int kWidth = 2400;
constexpr int kHeight = 3150;

// A shot of the period; where it was taken from does not matter here.
GameEvent shot(const char* name, std::int16_t result, int period) {
    return stats_games::fieldGoal(name, result, 0, 0, period);
}

TEST(BoxScoreTools, FontsAndPensFollowThePageWidth) {
    struct Case {
        int width;
        bool halves;
        Tools expected;
    };
    const Case cases[] = {
        {2400, false, {32, 24, 40, 3, 6, 6}},
        {2400, true, {36, 27, 45, 3, 7, 7}},  // the body font 75/65 times larger
        {2550, false, {34, 25, 42, 3, 6, 6}},
        {75, false, {1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Tools t = toolsFor(c.width, c.halves);
        EXPECT_EQ(t.body, c.expected.body) << c.width << " halves " << c.halves;
        EXPECT_EQ(t.small, c.expected.small) << c.width;
        EXPECT_EQ(t.title, c.expected.title) << c.width;
        EXPECT_EQ(t.thinPen, c.expected.thinPen) << c.width;
        EXPECT_EQ(t.thickPen, c.expected.thickPen) << c.width;
        EXPECT_EQ(t.crossPen, c.expected.crossPen) << c.width;
    }
}

TEST(BoxScoreBlocks, QuartersOrHalvesThenOvertimeThenTotals) {
    struct Case {
        bool halves;
        bool overtime;
        std::vector<std::string> titles;
        std::vector<int> periods;
        int columnLines;
    };
    const Case cases[] = {
        {false,
         false,
         {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Game Totals"},
         {0, 1, 2, 3, kTotalsPeriod},
         25},
        {false,
         true,
         {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Over Time", "Game Totals"},
         {0, 1, 2, 3, 4, kTotalsPeriod},
         30},
        {true, false, {"1st Half", "2nd Half", "Game Totals"}, {0, 2, kTotalsPeriod}, 15},
        {true,
         true,
         {"1st Half", "2nd Half", "Over Time", "Game Totals"},
         {0, 2, 4, kTotalsPeriod},
         20},
    };
    for (const Case& c : cases) {
        const std::vector<Block> blocks = blocksFor(c.halves, c.overtime);
        std::vector<std::string> titles;
        std::vector<int> periods;
        for (const Block& b : blocks) {
            titles.push_back(b.title);
            periods.push_back(b.period);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(periods, c.periods);
        const Geometry geo(kWidth, kHeight, kLetter, static_cast<int>(blocks.size()));
        const std::vector<ColumnLine> lines = geo.columnLines();
        ASSERT_EQ(static_cast<int>(lines.size()), c.columnLines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].thick, i % 5 == 0) << i;
            EXPECT_EQ(lines[i].top, lines[i].thick ? geo.tableTop() : geo.ruleY()) << i;
        }
    }
}

TEST(BoxScoreGeometry, ColumnEdgesOfALetterPage) {
    const Geometry geo(kWidth, kHeight, kLetter, 6);
    // q = 3 % of 2400; m = q + 22 l; D_k = m + 17 l + 17.5 l k, truncated.
    EXPECT_EQ(geo.left(), 72);
    EXPECT_EQ(geo.positionWidth(), 63);
    EXPECT_EQ(geo.nameLeft(), 135);
    EXPECT_EQ(geo.numberLeft(), 402);
    EXPECT_EQ(geo.numberWidth(), 30);
    EXPECT_EQ(geo.foulsLeft(), 462);
    EXPECT_EQ(geo.foulsWidth(), 180);
    const int boxes[] = {462, 507, 552, 597};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(geo.foulBox(b), boxes[b]) << b;
    }
    EXPECT_EQ(geo.boxWidth(), 30);
    const int blocks[] = {657, 919, 1182, 1444, 1707, 1969};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(geo.blockLeft(k), blocks[k]) << k;
    }
    const int columns[] = {919, 971, 1024, 1076, 1129};  // block 1: D + 3.5 l c
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(geo.blockColumn(1, c), columns[c]) << c;
    }
    EXPECT_EQ(geo.blockWidth(), 262);
    EXPECT_EQ(geo.right(), 2232);
    EXPECT_LT(geo.right(), kWidth);
    // Column lines and block edges agree: line 5 k is block k's left edge.
    const std::vector<ColumnLine> lines = geo.columnLines();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(lines[static_cast<std::size_t>(5 * k)].x, geo.blockLeft(k)) << k;
    }
}

TEST(BoxScoreGeometry, RowsStartUnderTheHeadingsAndStopSixLinesAboveTheBottom) {
    const Geometry geo(kWidth, kHeight, kLetter, 5);
    EXPECT_EQ(geo.titleTop(), 128);
    EXPECT_EQ(geo.tableTop(), 192);
    EXPECT_EQ(geo.headingTop(), 200);
    EXPECT_EQ(geo.ruleY(), 192 + 96 + 32);
    EXPECT_EQ(geo.firstRowTop(), 328);
    EXPECT_EQ(geo.rowHeight(), 96);
    EXPECT_EQ(geo.lastRowTop(), 2958);
    // Rows at 328 + 96 j up to 2958: j = 0..27.
    EXPECT_EQ(geo.rowsPerPage(), 28);
}

TEST(BoxScoreGeometry, APageTooSmallForARowStillTakesOne) {
    EXPECT_EQ(Geometry(kWidth, 400, kLetter, 5).rowsPerPage(), 1);
    EXPECT_EQ(Geometry(kWidth, 328 + 192, kLetter, 5).rowsPerPage(), 1);
    EXPECT_EQ(Geometry(kWidth, 328 + 192 + 96, kLetter, 5).rowsPerPage(), 2);
}

TEST(BoxScorePagePlan, TeamsAndContinuations) {
    struct Case {
        const char* what;
        TeamChoice choice;
        int home;
        int visitors;
        std::vector<std::tuple<Side, int, int>> pages;
    };
    const Side H = Side::Home;
    const Side V = Side::Visitor;
    const Case cases[] = {
        {"both: home then visitors", TeamChoice::Both, 12, 10, {{H, 0, 12}, {V, 0, 10}}},
        {"home only", TeamChoice::Home, 12, 10, {{H, 0, 12}}},
        {"visitors only", TeamChoice::Visitor, 12, 10, {{V, 0, 10}}},
        {"a long roster continues", TeamChoice::Home, 30, 0, {{H, 0, 28}, {H, 28, 2}}},
        {"a full page with its totals, no empty one after it",
         TeamChoice::Home,
         27,
         0,
         {{H, 0, 27}}},
        {"a full page of players: the totals row goes on",
         TeamChoice::Home,
         28,
         0,
         {{H, 0, 28}, {H, 28, 0}}},
        {"both with a long home roster",
         TeamChoice::Both,
         57,
         3,
         {{H, 0, 28}, {H, 28, 28}, {H, 56, 1}, {V, 0, 3}}},
        {"an empty roster still prints its page", TeamChoice::Both, 0, 2, {{H, 0, 0}, {V, 0, 2}}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<Side, int, int>> got;
        for (const Page& p : pagePlan(c.choice, c.home, c.visitors, 28)) {
            got.emplace_back(p.side, p.firstPlayer, p.playerCount);
        }
        EXPECT_EQ(got, c.pages) << c.what;
    }
}

// The totals row follows a team's last player, on his page or the next.
TEST(BoxScorePagePlan, TheTotalsRowEndsEachTeam) {
    auto totalsOf = [](const std::vector<Page>& pages) {
        std::vector<bool> out;
        for (const Page& p : pages) {
            out.push_back(p.totals);
        }
        return out;
    };
    EXPECT_EQ(totalsOf(pagePlan(TeamChoice::Both, 12, 10, 28)), (std::vector<bool>{true, true}));
    EXPECT_EQ(totalsOf(pagePlan(TeamChoice::Both, 57, 3, 28)),
              (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(totalsOf(pagePlan(TeamChoice::Visitor, 0, 28, 28)), (std::vector<bool>{false, true}));
    EXPECT_EQ(totalsOf(pagePlan(TeamChoice::Home, 0, 5, 28)), (std::vector<bool>{true}));
}

TEST(BoxScoreTeamLine, SumsThePlayersLinesBlockByBlock) {
    using namespace shot_result;
    Player ann;
    ann.name = "Ann";
    Player bob;
    bob.name = "Bob";
    auto shot = [](const char* name, std::int16_t result, int period) {
        return stats_games::fieldGoal(name, result, 0, 0, period);
    };
    std::vector<GameEvent> events = {
        shot("Ann", kTwoPointMade, 0),
        shot("Ann", kThreePointMade, 1),
        shot("Bob", kFreeThrowMade, 1),
        shot("Bob", kFreeThrowMissed, 1),
        shot("Bob", kTwoPointMade, 5),
        shot("Cy", kTwoPointMade, 0),  // on no roster
        stats_games::event("Bob", event_type::kFoul),
        stats_games::event("Ann", event_type::kFoul),
        stats_games::event("Ann", event_type::kTechnicalFoul, technical_kind::kPlayer),
    };
    events = foldOvertime(events);
    const std::vector<Block> blocks = blocksFor(false, true);
    const TeamLine line = teamLine({ann, bob}, events, blocks);
    ASSERT_EQ(line.figures.size(), 6u);
    EXPECT_EQ(line.figures[0], (ShotSummary{1, 0, 0, 0, 2}));
    EXPECT_EQ(line.figures[1], (ShotSummary{0, 1, 2, 1, 4}));
    EXPECT_EQ(line.figures[2], ShotSummary{});
    EXPECT_EQ(line.figures[4], (ShotSummary{1, 0, 0, 0, 2}));  // the overtime
    EXPECT_EQ(line.figures[5], (ShotSummary{2, 1, 2, 1, 8}));  // the game
    EXPECT_EQ(line.fouls, (FoulSummary{2, 1}));
    EXPECT_EQ(teamFoulsText(line.fouls), "P 2   T 1");
}

TEST(BoxScoreFigures, OvertimeFoldsIntoOneBlockAndTotalsSumTheBlocks) {
    using namespace shot_result;
    const std::vector<GameEvent> events{
        shot("Ann", kTwoPointMade, 0),    shot("Ann", kThreePointMade, 3),
        shot("Ann", kFreeThrowMade, 4),   shot("Ann", kTwoPointMade, 6),
        shot("Ann", kFreeThrowMissed, 6), shot("Bea", kTwoPointMade, 1),
    };
    EXPECT_TRUE(hasOvertime(events));
    const std::vector<GameEvent> folded = foldOvertime(events);
    EXPECT_EQ(folded[3].period, kOvertimePeriod);
    EXPECT_EQ(events[3].period, 6);  // the game's own events are left alone
    const std::vector<ShotSummary> figures =
        blockFigures("Ann", folded, blocksFor(false, hasOvertime(events)));
    const std::vector<ShotSummary> expected{
        {1, 0, 0, 0, 2}, {}, {}, {0, 1, 0, 0, 3}, {1, 0, 2, 1, 3}, {2, 1, 2, 1, 8},
    };
    EXPECT_EQ(figures, expected);
}

TEST(BoxScoreFigures, HalvesCountTheirTwoPeriods) {
    using namespace shot_result;
    const std::vector<GameEvent> events{shot("Ann", kTwoPointMade, 0),
                                        shot("Ann", kThreePointMade, 2)};
    EXPECT_FALSE(hasOvertime(events));
    const std::vector<ShotSummary> expected{{1, 0, 0, 0, 2}, {0, 1, 0, 0, 3}, {1, 1, 0, 0, 5}};
    EXPECT_EQ(blockFigures("Ann", events, blocksFor(true, false)), expected);
}

TEST(BoxScoreTexts, GameLineEndsWithATwoDigitMinute) {
    GameHeader h;
    h.homeTeamName = "Harbor Hawks";
    h.visitorTeamName = "Valley Vipers";
    h.month = 3;
    h.day = 14;
    h.year = 1997;
    struct Case {
        int hour;
        int minute;
        const char* ending;
    };
    const Case cases[] = {{19, 5, " at 19:05"}, {19, 30, " at 19:30"}, {9, 0, " at 9:00"}};
    for (const Case& c : cases) {
        h.hour = static_cast<std::int16_t>(c.hour);
        h.minute = static_cast<std::int16_t>(c.minute);
        EXPECT_EQ(gameLine(h, "3/14/1997"),
                  std::string("Harbor Hawks vs Valley Vipers ,scored on 3/14/1997") + c.ending);
    }
}

TEST(BoxScoreTexts, PlayerAndFinalScoreLines) {
    Player p;
    p.name = "Ann Lee";
    p.position = position::kGuard;
    p.number = 7;
    EXPECT_EQ(playerText(p), "  G\tAnn Lee\t 7");
    p.number = kNumberDoubleZero;
    p.position = 9;
    EXPECT_EQ(playerText(p), "  NULL\tAnn Lee\t00");
    EXPECT_EQ(finalScoreText("Hawks", 72), "Hawks" + std::string(20, ' ') + " 72");
    // Padding counts characters, not bytes.
    EXPECT_EQ(finalScoreText("Åsa", 5), "Åsa" + std::string(22, ' ') + " 5");
    EXPECT_EQ(finalScoreText(std::string(30, 'x'), 1), std::string(30, 'x') + " 1");
}

TEST(PageHeader, DateAndPagePlaces) {
    EXPECT_EQ(page_header::dateText({2025, 3, 7}), "3/7/2025");
    EXPECT_EQ(page_header::pageText(12), "Page 12");
    EXPECT_EQ(page_header::dateX(2400, 100), 2280);
    EXPECT_EQ(page_header::dateX(2400, 101), 2279);
    EXPECT_EQ(page_header::indentX(110, 6), 72);  // 4 x (110 / 6), integer division
    EXPECT_EQ(page_header::indentX(0, 0), 0);
}

}  // namespace
