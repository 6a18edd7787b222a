#include "gui/analysis/stats_table.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/stats/stat.h"
#include "core/stats/stat_format.h"
#include "gui/analysis/show_stats_window.h"
#include "gui/analysis/stats_table_layout.h"
#include "support/comma_locale.h"
#include "support/paint_recorder.h"
#include "support/stats_games.h"
#include "support/substituted_game.h"
#include "support/temp_dir.h"

using namespace stats_games;

namespace {

using Line = StatsTableLayout::Line;

bool hasLine(const std::vector<Line>& lines, Line l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
}

// A table of Ann, Bob and the totals, accumulated from one game.
class StatsTable : public ::testing::Test {
protected:
    void SetUp() override {
        GameBuilder g("Eagles", "Hawks");
        g.player(Side::Home, "Ann", {0, 1})
            .player(Side::Home, "Bob", {0})
            .events(Side::Home, {shot("Ann", shot_result::kTwoPointMade),
                                 shot("Ann", shot_result::kTwoPointMissed),
                                 shot("Bob", shot_result::kThreePointMade)});
        stat.teamName = "Eagles";
        stat.addFile(g.save(dir, "g.gam"));
        stat.accumulate();
        stat.sortBy(sort_key::kDefault);
    }

    TempDir dir;
    Stat stat;
};

}  // namespace

TEST(StatsTableLayoutNumbers, ColumnsRowsAndFrameFromTheCharacterSize) {
    const StatsTableLayout t(10, 14, 3);  // "W" 10 x 14, three records
    EXPECT_EQ(t.nameWidth(), 200);
    EXPECT_EQ(t.columnWidth(), 50);
    EXPECT_EQ(t.rowHeight(), 21);
    EXPECT_EQ(t.columnX(1), 202);
    EXPECT_EQ(t.columnX(31), 1702);
    EXPECT_EQ(t.rightNameX(), 1754);
    EXPECT_EQ(t.frameRight(), 2002);  // 2N + 32C + 2
    EXPECT_EQ(t.bottomLine(), 105);   // (n + 1)R + R
    EXPECT_EQ(t.headerY(), 24);
    EXPECT_EQ(t.recordY(1), 46);
    EXPECT_EQ(t.recordY(3), 88);
    EXPECT_EQ(t.width(), 2003);
    EXPECT_EQ(t.height(), 108);
    // The second name column lies between the last column line pair and the frame.
    EXPECT_EQ(t.rightNameLeft(), 1752);
    EXPECT_EQ(t.rightNameWidth(), 2000 - 1752);
    // A fractional character size truncates: 5 x 7 = 35, 1.5 x 11 = 16.
    EXPECT_EQ(StatsTableLayout(7, 11, 1).columnWidth(), 35);
    EXPECT_EQ(StatsTableLayout(7, 11, 1).rowHeight(), 16);
}

TEST(StatsTableLayoutNumbers, GroupTitlesSpanTheirColumns) {
    int next = 1;
    for (const StatsTableLayout::Group& g : StatsTableLayout::groups()) {
        EXPECT_EQ(g.firstColumn, next) << g.title;
        next += g.columns;
    }
    EXPECT_EQ(next, 32);
    EXPECT_EQ(StatsTableLayout::groups()[1].title, "SHOOTING");
    EXPECT_EQ(StatsTableLayout::groups()[1].columns, 12);
}

TEST(StatsTableLayoutNumbers, DoubledLinesFrameGroupsBlocksHeaderAndTotals) {
    const StatsTableLayout t(10, 14, 3);
    const std::vector<Line> lines = t.lines();
    // Frame.
    EXPECT_TRUE(hasLine(lines, {0, 0, 0, 107}));
    EXPECT_TRUE(hasLine(lines, {2, 2, 2, 105}));
    EXPECT_TRUE(hasLine(lines, {2002, 0, 2002, 108}));
    EXPECT_TRUE(hasLine(lines, {2000, 2, 2000, 106}));
    // A group edge runs up through the title line, doubled: between PPG and 2M (i = 4).
    EXPECT_TRUE(hasLine(lines, {400, 2, 400, 105}));
    EXPECT_TRUE(hasLine(lines, {402, 2, 402, 105}));
    // A block edge is doubled below the titles only: between PP and TP (i = 2).
    EXPECT_TRUE(hasLine(lines, {300, 23, 300, 105}));
    EXPECT_TRUE(hasLine(lines, {302, 23, 302, 105}));
    // A plain column line is single: between GP and PP (i = 1).
    EXPECT_TRUE(hasLine(lines, {250, 23, 250, 105}));
    EXPECT_FALSE(hasLine(lines, {252, 23, 252, 105}));
    // Row lines: the header and the totals rows are framed by double lines; a player row
    // line is single.
    for (int y : {21, 23, 42, 44, 84, 86, 105, 107}) {
        EXPECT_TRUE(hasLine(lines, {2, y, 2000, y})) << y;
    }
    EXPECT_TRUE(hasLine(lines, {2, 63, 2000, 63}));
    EXPECT_FALSE(hasLine(lines, {2, 65, 2000, 65}));
    // The ticks joining the bottom line to the frame.
    EXPECT_TRUE(hasLine(lines, {0, 107, 2, 107}));
    EXPECT_TRUE(hasLine(lines, {2000, 107, 2002, 107}));
}

TEST_F(StatsTable, EveryTextStandsWhereTheLayoutSays) {
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat);
    PaintRecorder recorder(layout.width(), layout.height());
    {
        QPainter painter(&recorder);
        renderStatsTable(painter, QRect(0, 0, layout.width(), layout.height()), stat);
    }
    const QFontMetrics metrics(statsTableFont());
    auto top = [&](const PaintRecorder::Text& t) {
        return static_cast<int>(t.at.y()) - metrics.ascent();
    };
    auto left = [&](const PaintRecorder::Text& t) { return static_cast<int>(t.at.x()); };
    auto centredIn = [&](const PaintRecorder::Text& t, int from, int width) {
        return left(t) == from + width / 2 - metrics.horizontalAdvance(t.text) / 2;
    };

    const auto title = recorder.textsNamed("STATISTICS");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(top(title[0]), 3);
    EXPECT_TRUE(centredIn(title[0], 0, layout.nameWidth()));
    const auto shooting = recorder.textsNamed("SHOOTING");
    ASSERT_EQ(shooting.size(), 1u);
    EXPECT_TRUE(centredIn(shooting[0], layout.columnX(5), 12 * layout.columnWidth()));

    const auto players = recorder.textsNamed("PLAYER");
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(top(players[0]), layout.headerY());
    EXPECT_TRUE(centredIn(players[0], 0, layout.nameWidth()));
    EXPECT_TRUE(centredIn(players[1], layout.rightNameLeft(), layout.rightNameWidth()));
    const auto tpg = recorder.textsNamed("TPG");
    ASSERT_EQ(tpg.size(), 1u);
    EXPECT_TRUE(centredIn(tpg[0], layout.columnX(31), layout.columnWidth()));

    // Ann (2 points) is below Bob (3 points); the totals last; names on both sides.
    const auto bob = recorder.textsNamed("Bob");
    ASSERT_EQ(bob.size(), 2u);
    EXPECT_EQ(top(bob[0]), layout.recordY(1));
    EXPECT_EQ(left(bob[0]), 4);
    EXPECT_EQ(left(bob[1]), layout.rightNameX());
    EXPECT_EQ(top(recorder.textsNamed("Ann")[0]), layout.recordY(2));
    EXPECT_EQ(top(recorder.textsNamed("TEAM TOTALS")[0]), layout.recordY(3));
    // Ann's 2% of 50.00 in its column, the totals' FG% of 66.67.
    const auto fifty = recorder.textsNamed("50.00");
    ASSERT_FALSE(fifty.empty());
    EXPECT_TRUE(centredIn(fifty[0], layout.columnX(7), layout.columnWidth()));
    EXPECT_EQ(top(fifty[0]), layout.recordY(2));
    EXPECT_FALSE(recorder.textsNamed("66.67").empty());
    EXPECT_FALSE(recorder.textsNamed(".000").empty());

    for (const PaintRecorder::Line& l : recorder.lines) {
        EXPECT_EQ(l.color, QColor(5, 5, 5));
    }
    EXPECT_EQ(recorder.lines.size(), layout.lines().size());
}

TEST_F(StatsTable, ValuesKeepTheirFullStopUnderADecimalCommaLocale) {
    CommaLocale comma;
    ASSERT_TRUE(comma.active()) << comma.why();
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat);
    PaintRecorder recorder(layout.width(), layout.height());
    {
        QPainter painter(&recorder);
        renderStatsTable(painter, QRect(0, 0, layout.width(), layout.height()), stat);
    }
    EXPECT_FALSE(recorder.textsNamed("50.00").empty());
    EXPECT_FALSE(recorder.textsNamed("3.00").empty());
    for (const PaintRecorder::Text& t : recorder.texts) {
        EXPECT_FALSE(t.text.contains(',')) << t.text.toStdString();
    }
}

TEST_F(StatsTable, PaintsTheLinesInTheirColour) {
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat);
    QImage image(layout.width(), layout.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        renderStatsTable(painter, image.rect(), stat);
    }
    EXPECT_EQ(image.pixelColor(0, 50), QColor(5, 5, 5));                    // frame
    EXPECT_EQ(image.pixelColor(layout.frameRight(), 50), QColor(5, 5, 5));  // frame
    EXPECT_EQ(image.pixelColor(1, 50), QColor(Qt::white));                  // between
    EXPECT_EQ(image.pixelColor(100, layout.bottomLine()), QColor(5, 5, 5));
}
// The window's table of games that kept their substitutions: MIN and +/- per game after the
// 31 columns, under FLOOR, read as cells too; games that did not keep them show none.
TEST(StatsTableFloor, TheFloorColumnsFollowTheValueColumnsWhereGamesKeptThem) {
    TempDir dir;
    const auto statOf = [&](Game game, const char* name) {
        std::string error;
        EXPECT_TRUE(game.save(dir.file(name), &error)) << error;
        Stat stat;
        stat.teamName = "Harbor Hawks";
        stat.addFile(dir.file(name));
        stat.accumulate();
        return stat;
    };
    const Stat known = statOf(substituted_game::played(), "played.gam");
    const StatsTableLayout layout = statsTableLayout(statsTableFont(), known);
    EXPECT_EQ(layout.valueColumns(), StatsTableLayout::kValueColumns + 2);
    PaintRecorder r{layout.width() + 10, layout.height() + 10};
    {
        QPainter p(&r);
        renderStatsTable(p, QRect(0, 0, layout.width(), layout.height()), known);
    }
    for (const char* text : {"FLOOR", "MIN", "+/-", "3.8", "-3.0"}) {
        EXPECT_FALSE(r.textsNamed(QString::fromLatin1(text)).empty()) << text;
    }
    ShowStatsWindow window(nullptr, known);
    ASSERT_EQ(window.tableColumns(), 34);
    EXPECT_EQ(window.columnHeader(32), "MIN");
    EXPECT_EQ(window.columnHeader(33), "+/-");
    const int h6 = known.indexOf("H6");
    EXPECT_EQ(window.cellText(h6, 32), "3.8");
    EXPECT_EQ(window.cellText(h6, 33), "-3.0");

    const Stat old = statOf(substituted_game::old(), "old.gam");
    EXPECT_EQ(statsTableLayout(statsTableFont(), old).valueColumns(),
              StatsTableLayout::kValueColumns);
    EXPECT_EQ(ShowStatsWindow(nullptr, old).tableColumns(), 32);
}
