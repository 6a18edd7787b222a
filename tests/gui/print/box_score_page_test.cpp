#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "desktop/widgets/gdi_text.h"
#include "gui/print/box_score_page.h"
#include "gui/print/print_pdf.h"
#include "gui/print/t_game_out.h"
#include "support/held_locale.h"
#include "support/live_game.h"
#include "support/paint_recorder.h"
#include "support/stats_games.h"
#include "support/temp_dir.h"

namespace {

using namespace box_score;

constexpr PrintDate kPrintDate{2025, 3, 7};

using stats_games::event;

GameEvent shotOf(const std::string& name, std::int16_t result, int period = 0) {
    return stats_games::fieldGoal(name, result, 0, 0, period);
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// One box-score page drawn into a recorder, with the geometry the page was laid out in.
struct RecordedPage {
    PaintRecorder recorder{kPageWidth, kPageHeight};
    Measures measures;
    int blocks = 0;

    RecordedPage(const Game& game, Side side) {
        const auto& events = game.events(side);
        blocks = static_cast<int>(blocksFor(game.usesHalves != 0, hasOvertime(events)).size());
        QPainter p(&recorder);
        measures = measure(p, fontsFor(toolsFor(kPageWidth, game.usesHalves != 0)));
        const int players = static_cast<int>(game.team(side).roster.players.size());
        render(p, QRect(0, 0, kPageWidth, kPageHeight), {game, {side, 0, players}, 1, kPrintDate});
    }

    Geometry geometry() const { return Geometry(kPageWidth, kPageHeight, measures, blocks); }

    std::vector<PaintRecorder::Line> linesIn(const QColor& color) const {
        std::vector<PaintRecorder::Line> out;
        std::copy_if(recorder.lines.begin(), recorder.lines.end(), std::back_inserter(out),
                     [&](const PaintRecorder::Line& l) { return l.color == color; });
        return out;
    }

    // The block column lines: vertical, from the table's top or the rule under the headings
    // down to the bottom of the last row, right of the fouls.
    int blockColumnLines(int bottom) const {
        const Geometry g = geometry();
        return static_cast<int>(std::count_if(
            recorder.lines.begin(), recorder.lines.end(), [&](const PaintRecorder::Line& l) {
                const QLineF& v = l.line;
                return v.x1() == v.x2() && v.x1() >= g.blockLeft(0) && v.x1() < g.right() &&
                       (v.y1() == g.tableTop() || v.y1() == g.ruleY()) && v.y2() == bottom;
            }));
    }
};

int tableBottom(const RecordedPage& page, int rows) {
    const Geometry g = page.geometry();
    return g.firstRowTop() + rows * g.rowHeight();
}

TEST(BoxScorePage, OvertimeOfAnyPeriodIsOneBlock) {
    Game game = liveGame();
    game.homeEvents = {shotOf("H1", shot_result::kTwoPointMade, 4),
                       shotOf("H1", shot_result::kThreePointMade, 6)};
    const RecordedPage page(game, Side::Home);
    EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("Over Time")).size(), 1u);
    EXPECT_EQ(page.blocks, 6);
    EXPECT_EQ(page.blockColumnLines(tableBottom(page, 7)), 30);
    // H1's overtime block holds both shots: 1 two, 1 three, 5 points; so does the total.
    const Geometry g = page.geometry();
    const int figuresTop = g.firstRowTop() + page.measures.g;
    std::vector<QString> overtime;
    for (const PaintRecorder::Text& t : page.recorder.texts) {
        if (t.at.x() >= g.blockLeft(4) && t.at.x() < g.blockLeft(5) && t.at.y() > figuresTop &&
            t.at.y() < figuresTop + page.measures.g) {
            overtime.push_back(t.text);
        }
    }
    EXPECT_EQ(overtime, (std::vector<QString>{"1", "1", "0", "0", "5"}));
}

TEST(BoxScorePage, WithoutOvertimeQuartersHave25ColumnLinesAndHalves15) {
    for (bool halves : {false, true}) {
        Game game = liveGame(halves);
        game.homeEvents = {shotOf("H2", shot_result::kTwoPointMade, 3)};
        const RecordedPage page(game, Side::Home);
        EXPECT_TRUE(page.recorder.textsNamed(QStringLiteral("Over Time")).empty());
        EXPECT_EQ(page.blockColumnLines(tableBottom(page, 7)), halves ? 15 : 25);
        const char* first = halves ? "1st Half" : "1st Quarter";
        EXPECT_EQ(page.recorder.textsNamed(QString::fromLatin1(first)).size(), 1u);
        EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("Game Totals")).size(), 1u);
    }
}

TEST(BoxScorePage, HalvesPrintInABodyFont75Over65TimesTheQuarters) {
    for (bool halves : {false, true}) {
        const RecordedPage page(liveGame(halves), Side::Home);
        const auto heading = page.recorder.textsNamed(QStringLiteral("Player's Name"));
        ASSERT_EQ(heading.size(), 1u);
        const int expected = kPageWidth / (halves ? 65 : 75);
        EXPECT_EQ(heading[0].font.pixelSize(),
                  gdiFont(QStringLiteral("Arial"), expected, 600).pixelSize());
        EXPECT_LE(QFontMetrics(heading[0].font).height(), expected);
    }
}

TEST(BoxScorePage, EightFoulsShowSixRedCrossesAndTwoTechnicalsTwoGreen) {
    Game game = liveGame();
    for (int i = 0; i < 8; ++i) {
        game.homeEvents.push_back(event("H3", event_type::kFoul));
    }
    for (int i = 0; i < 2; ++i) {
        game.homeEvents.push_back(event("H3", event_type::kTechnicalFoul, technical_kind::kPlayer));
    }
    const RecordedPage page(game, Side::Home);
    const Geometry g = page.geometry();
    const Measures& m = page.measures;
    const int row = g.firstRowTop() + 2 * g.rowHeight();  // H3 is the third player
    const int second = row + static_cast<int>(1.5 * m.g);
    const auto crossAt = [&](int left, int top) {
        return std::vector<QLineF>{QLineF(left, top, left + 2 * m.l, top + m.g),
                                   QLineF(left, top + m.g, left + 2 * m.l, top)};
    };
    std::vector<QLineF> red;
    for (const auto& l : page.linesIn(Qt::red)) {
        red.push_back(l.line);
    }
    std::vector<QLineF> expectedRed;
    for (int k = 0; k < 6; ++k) {
        for (const QLineF& stroke : crossAt(g.foulBox(k % 3), k < 3 ? row : second)) {
            expectedRed.push_back(stroke);
        }
    }
    EXPECT_EQ(red, expectedRed);
    std::vector<QLineF> green;
    for (const auto& l : page.linesIn(QColor(0, 89, 0))) {
        green.push_back(l.line);
    }
    std::vector<QLineF> expectedGreen = crossAt(g.foulBox(3), row);
    for (const QLineF& stroke : crossAt(g.foulBox(3), second)) {
        expectedGreen.push_back(stroke);
    }
    EXPECT_EQ(green, expectedGreen);
}

TEST(BoxScorePage, DoubleZeroStandsTwoUnitsRightOfOtherNumbers) {
    Game game = liveGame();
    game.homeTeam.roster.players[1].number = kNumberDoubleZero;
    const RecordedPage page(game, Side::Home);
    const auto zero = page.recorder.textsNamed(QStringLiteral("00"));
    const auto one = page.recorder.textsNamed(QStringLiteral(" 1"));
    ASSERT_EQ(zero.size(), 1u);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(zero[0].at.x(), one[0].at.x() + 2);
}

// A figure stands where "%3d" at its column's tab stop puts it: after the spaces that pad it
// to three characters, so a wide figure keeps clear of the line on its right.
struct FigureCase {
    int madeTwos;
    const char* twos;
    int twosPadding;  // spaces before the 2's figure
    const char* points;
    int pointsPadding;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.madeTwos << " made two-pointers";
}

class BoxScoreFigurePlaces : public ::testing::TestWithParam<FigureCase> {};

TEST_P(BoxScoreFigurePlaces, StandAfterTheirPaddingSpaces) {
    const FigureCase& c = GetParam();
    Game game = liveGame();
    for (int i = 0; i < c.madeTwos; ++i) {
        game.homeEvents.push_back(shotOf("H1", shot_result::kTwoPointMade));
    }
    const RecordedPage page(game, Side::Home);
    const Geometry g = page.geometry();
    const int figuresTop = g.firstRowTop() + page.measures.g;
    // The figure of H1's first-quarter column.
    const auto figureIn = [&](int column) -> const PaintRecorder::Text& {
        for (const PaintRecorder::Text& t : page.recorder.texts) {
            if (t.at.x() >= g.blockColumn(0, column) && t.at.x() < g.blockColumn(0, column + 1) &&
                t.at.y() > figuresTop && t.at.y() < figuresTop + page.measures.g) {
                return t;
            }
        }
        throw std::logic_error("no figure");
    };
    // Its left edge: the column's tab stop and the width of its padding spaces.
    const auto expectedX = [&](const PaintRecorder::Text& t, int column, int spaces) {
        const QFontMetrics metrics(t.font, &page.recorder);
        return g.blockColumn(0, column) +
               metrics.horizontalAdvance(QString(spaces, QLatin1Char(' ')));
    };
    const PaintRecorder::Text& twos = figureIn(0);
    EXPECT_EQ(twos.text, QString::fromLatin1(c.twos));
    EXPECT_EQ(static_cast<int>(twos.at.x()), expectedX(twos, 0, c.twosPadding));
    const PaintRecorder::Text& points = figureIn(4);
    EXPECT_EQ(points.text, QString::fromLatin1(c.points));
    EXPECT_EQ(static_cast<int>(points.at.x()), expectedX(points, 4, c.pointsPadding));
}

INSTANTIATE_TEST_SUITE_P(Widths, BoxScoreFigurePlaces,
                         ::testing::Values(FigureCase{1, "1", 2, "2", 2},
                                           FigureCase{6, "6", 2, "12", 1},
                                           FigureCase{50, "50", 1, "100", 0}));

class BoxScorePdf : public ::testing::Test {
protected:
    TempDir dir;
    std::string pdf = dir.file("box.pdf");

    // The number of pages printed.
    int print(const Game& game, TeamChoice choice) {
        TGameOut out(game, choice, QStringLiteral("game.gam"), kPrintDate);
        printToPdf(out, pdf);
        return pdfPageCount(pdf);
    }

    // Both teams of the live game with these events, one page each: the pages' texts.
    std::pair<std::string, std::string> printBoth(std::vector<GameEvent> home,
                                                  std::vector<GameEvent> visitors) {
        Game game = liveGame();
        game.homeEvents = std::move(home);
        game.visitorEvents = std::move(visitors);
        game.header.homeTeamName = game.homeTeam.teamName;
        game.header.visitorTeamName = game.visitorTeam.teamName;
        EXPECT_EQ(print(game, TeamChoice::Both), 2);
        return {pdfText(pdf, 1), pdfText(pdf, 2)};
    }
};

TEST_F(BoxScorePdf, BothPrintsHomeThenVisitorsEachWithTheFinalScore) {
    const auto [home, visitors] = printBoth({shotOf("H1", shot_result::kThreePointMade)},
                                            {shotOf("V1", shot_result::kTwoPointMade)});
    EXPECT_NE(home.find("H7"), std::string::npos);
    EXPECT_EQ(home.find("V1"), std::string::npos);
    EXPECT_NE(visitors.find("V7"), std::string::npos);
    EXPECT_EQ(visitors.find("H1"), std::string::npos);
    for (const std::string& page : {home, visitors}) {
        EXPECT_NE(page.find("Final Score, Harbor Hawks"), std::string::npos) << page;
        EXPECT_NE(page.find("Valley Vipers"), std::string::npos);
        EXPECT_NE(page.find("3/7/2025"), std::string::npos);
    }
    EXPECT_NE(home.find("Page 1"), std::string::npos);
    EXPECT_NE(visitors.find("Page 2"), std::string::npos);
}

// The first page also holds the line score and game flow under its header, so it takes a
// few players fewer than the 28 rows a following page holds.
TEST_F(BoxScorePdf, ALongRosterContinuesWithHeaderHeadingsAndFinalScore) {
    Game game = liveGame();
    for (int i = 8; i <= 30; ++i) {
        Player p;
        p.name = std::to_string(i).insert(0, 1, 'H');
        p.number = static_cast<std::int16_t>(i);
        game.homeTeam.roster.append(p);
    }
    game.header.homeTeamName = game.homeTeam.teamName;
    TGameOut out(game, TeamChoice::Home, QStringLiteral("game.gam"), kPrintDate);
    printToPdf(out, pdf);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    ASSERT_EQ(out.pages().size(), 2u);
    const int onFirst = out.pages()[0].playerCount;
    EXPECT_GT(onFirst, 20);
    EXPECT_LT(onFirst, 28);
    const std::string lastOnFirst = "H" + std::to_string(onFirst);
    const std::string firstOnSecond = "H" + std::to_string(onFirst + 1);
    const std::string first = pdfText(pdf, 1);
    const std::string second = pdfText(pdf, 2);
    EXPECT_NE(first.find(lastOnFirst), std::string::npos);
    EXPECT_EQ(first.find(firstOnSecond), std::string::npos);
    EXPECT_NE(second.find(firstOnSecond), std::string::npos);
    EXPECT_NE(second.find("H30"), std::string::npos);
    EXPECT_EQ(second.find(lastOnFirst + " "), std::string::npos);
    for (const char* repeated : {"Page 2", "Harbor Hawks vs", "Player's Name", "Game Totals",
                                 "Final Score, Harbor Hawks"}) {
        EXPECT_NE(second.find(repeated), std::string::npos) << repeated;
    }
    EXPECT_EQ(count(first + second, "Final Score"), 2);
    // The line score and game flow stand on the first page only.
    EXPECT_NE(first.find("Lead changes: 0, times tied: 0"), std::string::npos);
    EXPECT_NE(first.find("Points off turnovers"), std::string::npos);
    EXPECT_EQ(second.find("Lead changes"), std::string::npos);
    // The totals row follows the last player only.
    EXPECT_EQ(first.find("Team Totals"), std::string::npos);
    EXPECT_LT(second.find("H30"), second.find("Team Totals"));
}

TEST_F(BoxScorePdf, EachTeamsLastPageEndsWithItsTotalsRow) {
    const auto [home, visitors] = printBoth(
        {shotOf("H1", shot_result::kThreePointMade), shotOf("H2", shot_result::kTwoPointMade, 1),
         shotOf("H7", shot_result::kFreeThrowMade, 2), event("H3", event_type::kFoul)},
        {shotOf("V1", shot_result::kTwoPointMade)});
    EXPECT_NE(home.find("Team Totals"), std::string::npos) << home;
    std::string packed = home;
    std::erase(packed, ' ');
    // The fouls, then 1 three in the first quarter, 1 two in the second, 1 free throw in the
    // third, none in the fourth, and the game's 1 two, 1 three, 1 of 1 free throws, 6 points.
    EXPECT_NE(packed.find("TeamTotalsP1T00100310002001110000011116"), std::string::npos) << home;
    EXPECT_NE(visitors.find("Team Totals"), std::string::npos) << visitors;
    // Below the last player and above the final score.
    EXPECT_LT(home.find("H7"), home.find("Team Totals"));
    EXPECT_LT(home.find("Team Totals"), home.find("Final Score"));
}

TEST(BoxScorePage, TheTotalsRowSumsTheFiguresUnderAThickRule) {
    Game game = liveGame();
    game.homeEvents = {shotOf("H1", shot_result::kThreePointMade),
                       shotOf("H2", shot_result::kTwoPointMade, 1),
                       shotOf("H2", shot_result::kTwoPointMade, 1)};
    PaintRecorder recorder(kPageWidth, kPageHeight);
    QPainter p(&recorder);
    const Measures m = measure(p, fontsFor(toolsFor(kPageWidth, false)));
    render(p, QRect(0, 0, kPageWidth, kPageHeight),
           {game, {Side::Home, 0, 7, true}, 1, kPrintDate});
    const Geometry g(kPageWidth, kPageHeight, m, 5);
    const int totalsTop = g.firstRowTop() + 7 * g.rowHeight();
    const auto name = recorder.textsNamed(QStringLiteral("Team Totals"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_GT(name[0].at.y(), totalsTop);
    EXPECT_LT(name[0].at.y(), totalsTop + g.rowHeight());
    // The game's block: 2 twos, 1 three, no free throws, 7 points.
    std::vector<QString> totals;
    for (const PaintRecorder::Text& t : recorder.texts) {
        if (t.at.x() >= g.blockLeft(4) && t.at.y() > totalsTop &&
            t.at.y() < totalsTop + g.rowHeight()) {
            totals.push_back(t.text);
        }
    }
    EXPECT_EQ(totals, (std::vector<QString>{"2", "1", "0", "0", "7"}));
    const int rule = totalsTop - g.rowHeight() + static_cast<int>(2.8 * m.g);
    const bool thickRule =
        std::any_of(recorder.lines.begin(), recorder.lines.end(), [&](const auto& l) {
            return l.line.y1() == rule && l.line.y2() == rule &&
                   l.width == toolsFor(kPageWidth, false).thickPen;
        });
    EXPECT_TRUE(thickRule);
    // The frame closes under the totals row.
    EXPECT_TRUE(std::any_of(recorder.lines.begin(), recorder.lines.end(), [&](const auto& l) {
        return l.line.y1() == totalsTop + g.rowHeight() && l.line.y2() == l.line.y1() &&
               l.line.x1() == g.left();
    }));
}

TEST_F(BoxScorePdf, TheGameLineEndsWithTheStartTime) {
    Game game = liveGame();
    game.header.homeTeamName = "Harbor Hawks";
    game.header.visitorTeamName = "Valley Vipers";
    game.header.year = 1997;
    game.header.hour = 19;
    game.header.minute = 5;
    EXPECT_EQ(print(game, TeamChoice::Visitor), 1);
    const std::string text = pdfText(pdf, 1);
    EXPECT_NE(text.find("Harbor Hawks vs Valley Vipers ,scored on 3/14/1997 at 19:05"),
              std::string::npos)
        << text;
    // Only the visitors were asked for.
    EXPECT_NE(text.find("V1"), std::string::npos);
    EXPECT_EQ(text.find("H1"), std::string::npos);
}

// The printed dates, the game's and the print date, follow the user's locale.
TEST_F(BoxScorePdf, DatesArePrintedInTheUsersLocale) {
    const HeldLocale german{QLocale(QLocale::German, QLocale::Germany)};
    Game game = liveGame();
    game.header.year = 1997;
    game.header.hour = 19;
    game.header.minute = 5;
    EXPECT_EQ(print(game, TeamChoice::Home), 1);
    const std::string text = pdfText(pdf, 1);
    EXPECT_NE(text.find(",scored on 14.03.97 at 19:05"), std::string::npos) << text;
    EXPECT_NE(text.find("07.03.25"), std::string::npos) << text;  // kPrintDate
}

}  // namespace
