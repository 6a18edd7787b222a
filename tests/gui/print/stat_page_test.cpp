#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "gui/print/print_pdf.h"
#include "gui/print/stat_page.h"
#include "gui/print/t_stat_out.h"
#include "support/paint_recorder.h"
#include "support/stats_games.h"
#include "support/substituted_game.h"

namespace {

using namespace stats_games;
using namespace stat_page;

constexpr PrintDate kPrintDate{2025, 3, 7};

// A statistics table of named lines only, as many as a test needs.
Stat namedLines(int players, int files) {
    Stat stat;
    stat.teamName = "Eagles";
    for (int i = 1; i <= players; ++i) {
        stat.addPlayer("Player " + std::to_string(i));
    }
    stat.addPlayer(std::string(kTotalsName));
    for (int i = 1; i <= files; ++i) {
        stat.addFile("/season/2024/game" + std::to_string(i) + ".gam");
    }
    return stat;
}

// Every page of the printout drawn into a recorder of its own.
struct RecordedPages {
    std::vector<std::unique_ptr<PaintRecorder>> pages;
    Plan plan;

    RecordedPages(const Stat& stat, int width, int height,
                  const std::function<void(Plan&)>& adjust = {}) {
        const QRect rect(0, 0, width, height);
        {
            PaintRecorder probe(width, height);
            QPainter p(&probe);
            plan = planFor(p, rect, stat);
        }
        if (adjust) {
            adjust(plan);
        }
        for (int page = 1; page <= plan.pageCount(); ++page) {
            pages.push_back(std::make_unique<PaintRecorder>(width, height));
            QPainter p(pages.back().get());
            render(p, rect, plan, {stat, page, kPrintDate});
        }
    }

    // How often a text containing what was drawn, over all pages.
    int timesDrawn(const QString& what) const {
        int n = 0;
        for (const auto& page : pages) {
            for (const PaintRecorder::Text& t : page->texts) {
                n += t.text.contains(what) ? 1 : 0;
            }
        }
        return n;
    }

    // How often exactly this text was drawn, over all pages.
    int timesNamed(const std::string& exact) const {
        int n = 0;
        for (const auto& page : pages) {
            n += static_cast<int>(page->textsNamed(QString::fromStdString(exact)).size());
        }
        return n;
    }
};

TEST(StatPage, ATallTableContinuesShiftedUpWithThePageHeaderRepeated) {
    const Stat stat = namedLines(119, 1);  // 120 lines with the totals
    const RecordedPages printed(stat, kPageWidth, kPageHeight);
    ASSERT_EQ(printed.plan.pageCount(), 2);
    const Geometry g(printed.plan.measures);
    const PaintRecorder& second = *printed.pages[1];
    EXPECT_EQ(second.textsNamed(QStringLiteral("Page 2")).size(), 1u);
    EXPECT_EQ(second.textsNamed(QStringLiteral("3/7/2025")).size(), 1u);
    EXPECT_TRUE(second.textsNamed(QStringLiteral("Statistics for Eagles")).empty());
    EXPECT_TRUE(second.textsNamed(QStringLiteral("GENERAL")).empty());
    // The first line that did not fit page 1 stands on page 2 shifted up by H - 5 ch.
    int first = 0;
    while (g.pageRowOf(g.row(first)) == 1) {
        ++first;
    }
    const auto moved = second.textsNamed(QString::fromStdString(stat.players()[first].name));
    ASSERT_EQ(moved.size(), 1u);
    const int ascent = QFontMetrics(printed.plan.fonts.table).ascent();
    EXPECT_EQ(moved[0].at.y(), g.rowTextTop(first) - (kPageHeight - 5 * g.measures().ch) + ascent);
    for (const PlayerStat& record : stat.players()) {
        EXPECT_EQ(printed.timesNamed(record.name), 1) << record.name;
    }
}

TEST(StatPage, EveryLineAndEveryFileIsPrintedHoweverManyPagesItTakes) {
    const Stat stat = namedLines(400, 60);
    const RecordedPages printed(stat, kPageWidth, 1000);
    EXPECT_GT(printed.plan.pageCount(), 9);
    EXPECT_EQ(
        printed.pages.back()->textsNamed(QString("Page %1").arg(printed.plan.pageCount())).size(),
        1u);
    for (const PlayerStat& record : stat.players()) {
        EXPECT_EQ(printed.timesNamed(record.name), 1) << record.name;
    }
    for (const std::string& path : stat.files()) {
        EXPECT_EQ(printed.timesDrawn(QString::fromStdString(path) + ","),
                  path == stat.files().back() ? 0 : 1)
            << path;
    }
    EXPECT_EQ(printed.timesDrawn(QStringLiteral("Files used in analysis:")), 1);
}

TEST(StatPage, AWideTableContinuesToTheRight) {
    const Stat stat = namedLines(3, 1);
    // A "W" half as wide again as the font's, so the table no longer fits across.
    const RecordedPages printed(stat, kPageWidth, kPageHeight, [](Plan& plan) {
        plan.measures.cw = plan.measures.cw * 3 / 2;
        plan.columnPages = Geometry(plan.measures).columnPages();
    });
    ASSERT_EQ(printed.plan.pageCount(), 2);
    const Geometry g(printed.plan.measures);
    const auto tpg = printed.pages[1]->textsNamed(QStringLiteral("TPG"));
    ASSERT_EQ(tpg.size(), 1u);
    const int width = QFontMetrics(printed.plan.fonts.table).horizontalAdvance("TPG");
    EXPECT_EQ(tpg[0].at.x(), g.column(31) + g.shiftX(2) + g.columnWidth() / 2 - width / 2);
    EXPECT_EQ(printed.pages[1]->textsNamed(QStringLiteral("Page 2")).size(), 1u);
    // The names are on the left part only.
    const auto name = printed.pages[1]->textsNamed(QStringLiteral("Player 1"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_LT(name[0].at.x(), 0);
}

class StatPdf : public ::testing::Test {
protected:
    TempDir dir;
    std::string pdf = dir.file("stats.pdf");

    std::string print(const Stat& stat, printing::Paper paper = printing::Paper::Letter) {
        TStatOut out(stat, kPrintDate);
        printToPdf(out, pdf, paper);
        return pdfText(pdf);
    }

    // count games, the team at home in each; Ann made 3 of 4 free throws and one assist
    // in the first.
    Stat accumulated(int count) {
        Stat stat;
        stat.teamName = "Eagles";
        for (int i = 0; i < count; ++i) {
            GameBuilder game("Eagles", "Hawks");
            game.player(Side::Home, "Ann", {0, 1});
            if (i == 0) {
                game.repeat(Side::Home, shot("Ann", shot_result::kFreeThrowMade), 3)
                    .events(Side::Home, {shot("Ann", shot_result::kFreeThrowMissed),
                                         event("Ann", event_type::kAssist)});
            }
            stat.addFile(game.save(dir, "g" + std::to_string(i + 1) + ".gam"));
        }
        stat.accumulate();
        stat.sortBy(sort_key::kDefault);
        return stat;
    }
};

TEST_F(StatPdf, ATableThatFitsIsOnePageWithValuesAsTheWindowShowsThem) {
    const std::string text = print(accumulated(2));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_NE(text.find("Page 1"), std::string::npos);
    EXPECT_NE(text.find("3/7/2025"), std::string::npos);
    EXPECT_NE(text.find("Statistics for Eagles"), std::string::npos);
    for (const char* heading : {"GENERAL", "SHOOTING", "ASSISTS", "FOULS", "REBOUNDS", "STEALS",
                                "BLCK SHOTS", "TURNOVERS", "PLAYER", "PPG", "FG%", "TECH", "TPG"}) {
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    }
    // FT% 75 with two decimals, APG 0.5 with three and no leading zero.
    EXPECT_NE(squeezed(text).find(
                  "\nAnn 2 4 3 1.50 0 0 .000 0 0 .000 0 0 .000 3 4 75.00 1 .500 0 0 .000 0 0 0"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("TEAM TOTALS"), std::string::npos);
}

// Both papers print the whole table on one page: no page of its own for the last columns.
TEST_F(StatPdf, TheTableFitsAcrossLetterAndA4) {
    for (printing::Paper paper : {printing::Paper::Letter, printing::Paper::A4}) {
        const std::string text = print(accumulated(2), paper);
        EXPECT_EQ(pdfPageCount(pdf), 1) << static_cast<int>(paper);
        for (const char* heading : {"TURNOVERS", "TPG"}) {
            const std::size_t at = text.find(heading);
            EXPECT_NE(at, std::string::npos) << heading;
            EXPECT_EQ(text.find(heading, at + 1), std::string::npos) << heading;
        }
    }
}

TEST_F(StatPdf, ThreeFilesOnOneLineAndAFourthOnTheNext) {
    const std::string three = print(accumulated(3));
    const std::string g = dir.path() + "/g";
    EXPECT_NE(three.find(g + "1.gam, " + g + "2.gam, " + g + "3.gam\n"), std::string::npos)
        << three;
    const std::string four = print(accumulated(4));
    EXPECT_NE(squeezed(four).find(g + "3.gam,\n" + g + "4.gam\n"), std::string::npos) << four;
}

TEST_F(StatPdf, ASeasonOf40PlayersAnd60GamesLosesNothing) {
    const Stat stat = namedLines(40, 60);
    const std::string text = print(stat);
    for (const PlayerStat& record : stat.players()) {
        EXPECT_NE(squeezed(text).find("\n" + record.name + " "), std::string::npos) << record.name;
    }
    for (const std::string& path : stat.files()) {
        EXPECT_NE(text.find(path), std::string::npos) << path;
    }
}

// Games that kept their substitutions add the FLOOR columns after the 31, still on one page;
// older games alone print as they always did.
TEST_F(StatPdf, MinutesAndPlusMinusPerGameFollowTheOtherColumns) {
    const auto statOf = [&](Game game, const char* name) {
        Stat stat;
        stat.teamName = "Harbor Hawks";
        std::string error;
        EXPECT_TRUE(game.save(dir.file(name), &error)) << error;
        stat.addFile(dir.file(name));
        stat.accumulate();
        stat.sortBy(sort_key::kDefault);
        return stat;
    };
    for (printing::Paper paper : {printing::Paper::Letter, printing::Paper::A4}) {
        const std::string text = print(statOf(substituted_game::played(), "played.gam"), paper);
        EXPECT_EQ(pdfPageCount(pdf), 1);
        EXPECT_NE(text.find("FLOOR"), std::string::npos) << text;
        const std::string lines = squeezed(text);
        // H6: on the floor 3:50 of the game at -3; TPG, then MIN and +/-.
        EXPECT_NE(lines.find(" .000 3.8 -3.0"), std::string::npos) << lines;
    }
    const std::string old = print(statOf(substituted_game::old(), "old.gam"));
    EXPECT_EQ(old.find("FLOOR"), std::string::npos);
    EXPECT_EQ(old.find("MIN"), std::string::npos);
}

}  // namespace
