// The printed play-by-play: its page arithmetic, and a long game over several PDF pages, each
// with the box score's header.
#include <gtest/gtest.h>

#include "gui/print/pbp_page_layout.h"
#include "gui/print/print_pdf.h"
#include "gui/print/t_pbp_out.h"
#include "support/live_game.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"

namespace {

constexpr PrintDate kPrintDate{2025, 3, 7};

TEST(PbpPageLayout, LinesAndPages) {
    EXPECT_EQ(pbp_page::linesPerPage(100, 1100, 50), 20);
    EXPECT_EQ(pbp_page::linesPerPage(100, 90, 50), 1);  // a page always moves on
    EXPECT_EQ(pbp_page::pageCount(0, 20), 1);
    EXPECT_EQ(pbp_page::pageCount(20, 20), 1);
    EXPECT_EQ(pbp_page::pageCount(21, 20), 2);
    const auto edges = pbp_page::columnEdges(1000);
    EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
    EXPECT_EQ(edges.front(), 30);
    EXPECT_EQ(edges.back(), 970);
}

// A free throw a line, alternating teams: the running score climbs one a line.
Game longGame(int events) {
    Game game = liveGame();
    game.header.homeTeamName = game.homeTeam.teamName;
    game.header.visitorTeamName = game.visitorTeam.teamName;
    for (int i = 0; i < events; ++i) {
        const Side side = i % 2 == 0 ? Side::Home : Side::Visitor;
        GameEvent e;
        e.player = game.team(side).roster.players[0];
        e.type = event_type::kShot;
        e.shotResult = shot_result::kFreeThrowMade;
        e.order = static_cast<std::uint16_t>(i + 1);
        game.events(side).push_back(e);
    }
    return game;
}

TEST(PbpPdf, ALongGameGoesOnOverPagesEachWithTheHeader) {
    TempDir dir;
    const std::string pdf = dir.file("pbp.pdf");
    const Game game = longGame(150);
    TPbpOut out(game, PlayFilter{}, QStringLiteral("game.gam"), kPrintDate);
    printToPdf(out, pdf);
    const int pages = pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdfText(pdf, page);
        EXPECT_NE(text.find("Page " + std::to_string(page)), std::string::npos) << page;
        EXPECT_NE(text.find("Harbor Hawks vs Valley Vipers"), std::string::npos) << page;
        EXPECT_NE(text.find("Play-by-Play"), std::string::npos) << page;
        EXPECT_EQ(text.find("order estimated"), std::string::npos) << page;
        all += text;
    }
    EXPECT_NE(all.find("1-0"), std::string::npos);
    EXPECT_NE(all.find("75-75"), std::string::npos);  // the last line, on the last page
    EXPECT_NE(pdfText(pdf, pages).find("75-75"), std::string::npos);
}

TEST(PbpPdf, OneTeamsLinesAndAnEstimatedOrderSaySo) {
    TempDir dir;
    const std::string pdf = dir.file("pbp.pdf");
    Game game = longGame(4);
    for (GameEvent& e : game.homeEvents) {
        e.order = 0;
    }
    PlayFilter visitors;
    visitors.team = Side::Visitor;
    TPbpOut out(game, visitors, QStringLiteral("game.gam"), kPrintDate);
    ASSERT_EQ(out.lines().size(), 2u);
    printToPdf(out, pdf);
    const std::string text = pdfText(pdf, 1);
    EXPECT_NE(text.find("order estimated"), std::string::npos);
    EXPECT_EQ(text.find("Harbor Hawks  "), std::string::npos);
}

}  // namespace
