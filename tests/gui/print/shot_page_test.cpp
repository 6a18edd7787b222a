#include <gtest/gtest.h>

#include <QPainter>

#include "core/stats/scatter_info.h"
#include "core/stats/zone_tally.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/analysis/shot_chart.h"
#include "gui/print/print_pdf.h"
#include "gui/print/shot_page.h"
#include "gui/print/t_scatter_out.h"
#include "support/paint_recorder.h"
#include "support/temp_dir.h"

namespace {

using namespace shot_page;

const QColor kMadeGreen(0, 255, 100);

// A made three at (57, 77) and shots of other periods, made and missed.
ScatterInfo chart(const std::string& selection) {
    ScatterInfo scatter;
    scatter.playerSelection = selection;
    scatter.addMade(57, 77, 4);
    scatter.addMade(20, 30, 0);
    scatter.addMade(30, 40, 3);
    scatter.addMade(40, 50, 6);
    scatter.addMissed(60, 150, 2);
    scatter.addMissed(70, 160, 5);
    return scatter;
}

struct RecordedChart {
    PaintRecorder recorder;

    RecordedChart(const ScatterInfo& scatter, PeriodRange periods, int width, int height)
        : recorder(width, height) {
        const TScatterOut out(scatter, periods, ThreePointArc::kCollege);
        QPainter p(&recorder);
        render(p, QRect(0, 0, width, height),
               {out.court(),
                {scatter.teamName, scatter.playerSelection, periods, 2},
                scatter.made(),
                scatter.missed(),
                ThreePointArc::kCollege});
    }

    std::vector<PaintRecorder::Line> strokes() const {
        std::vector<PaintRecorder::Line> out;
        for (const PaintRecorder::Line& l : recorder.lines) {
            if (l.color == Qt::red) {
                out.push_back(l);
            }
        }
        return out;
    }
};

TEST(ShotPage, ThePictureFillsItsEnlargedPlaceAndTheMarksFollowIt) {
    const ScatterInfo scatter = chart("Whole Team");
    const RecordedChart page(scatter, {0, 30}, 2400, 3200);
    ASSERT_EQ(page.recorder.images.size(), 1u);
    // 13 times its size, leaving room under it for the legend and the zones.
    EXPECT_EQ(page.recorder.images[0].rect, QRectF(433, 213, 1534, 2587));
    ASSERT_EQ(page.recorder.ellipses.size(), 4u);
    // The made three at (57, 77): 4 f across around f x + x0, f y + m.
    EXPECT_EQ(page.recorder.ellipses[0].rect, QRectF(13 * 55 + 433, 13 * 75 + 213, 52, 52));
    for (const PaintRecorder::Shape& e : page.recorder.ellipses) {
        EXPECT_EQ(e.fill, kMadeGreen);
    }
    const auto strokes = page.strokes();
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].line,
              QLineF(13 * 59 + 433, 13 * 149 + 213, 13 * 61 + 433, 13 * 151 + 213));
    EXPECT_EQ(strokes[1].line,
              QLineF(13 * 59 + 433, 13 * 151 + 213, 13 * 61 + 433, 13 * 149 + 213));
    for (const PaintRecorder::Line& l : strokes) {
        EXPECT_EQ(l.width, 8);
    }
}

TEST(ShotPage, OvertimePrintsOnlyPeriodsFourAndUp) {
    const ScatterInfo scatter = chart("Whole Team");
    const RecordedChart page(scatter, {4, 30}, 2400, 3200);
    ASSERT_EQ(page.recorder.ellipses.size(), 2u);  // periods 4 and 6
    EXPECT_EQ(page.recorder.ellipses[0].rect.left(), 13 * 55 + 433);
    EXPECT_EQ(page.recorder.ellipses[1].rect.left(), 13 * 38 + 433);
    EXPECT_EQ(page.strokes().size(), 2u);  // the miss of period 5
    const RecordedChart firstQuarter(scatter, {0, 0}, 2400, 3200);
    EXPECT_EQ(firstQuarter.recorder.ellipses.size(), 1u);
    EXPECT_TRUE(firstQuarter.strokes().empty());
}

TEST(ShotPage, TitleNamesTheSelectionAndTheLegendStaysOnThePage) {
    const ScatterInfo scatter = chart(std::string(ScatterInfo::kOpponents));
    const RecordedChart page(scatter, {0, 30}, 2400, 3200);
    const auto title = page.recorder.textsNamed(QStringLiteral("Shot Analysis - Opposing Team(s)"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_LT(title[0].at.y(), 213);
    const auto legend = page.recorder.textsNamed(QStringLiteral("o - Made, x - Missed"));
    ASSERT_EQ(legend.size(), 1u);
    EXPECT_LE(legend[0].at.y() + QFontMetrics(legend[0].font).descent(), 3200);
}

TEST(ShotPage, TheTitleStaysWholeAndCentredWithinThePageWidth) {
    struct Case {
        const char* selection;
        bool fullSize;  // drawn at its own height, two units
    };
    const Case cases[] = {
        {"Whole Team", true},
        // Twenty-four capitals, the longest name a player can have, on Letter.
        {"MAXIMILIAN WOLFESCHLEGEL", false},
    };
    constexpr int kWidth = 2400;
    for (const Case& c : cases) {
        const ScatterInfo scatter = chart(c.selection);
        const RecordedChart page(scatter, {0, 30}, kWidth, 3200);
        const QString title = titleText(c.selection);
        const auto drawn = page.recorder.textsNamed(title);
        ASSERT_EQ(drawn.size(), 1u) << c.selection;
        const int width = QFontMetrics(drawn[0].font).horizontalAdvance(title);
        EXPECT_GE(drawn[0].at.x(), 0) << c.selection;
        EXPECT_LE(drawn[0].at.x() + width, kWidth) << c.selection;
        EXPECT_NEAR(drawn[0].at.x() + width / 2.0, kWidth / 2.0, 1) << c.selection;
        const int fullSize = gdiFont(QStringLiteral("Arial"), 2 * kWidth / 40, 600).pixelSize();
        EXPECT_EQ(drawn[0].font.pixelSize() == fullSize, c.fullSize) << c.selection;
    }
}

TEST(ShotPage, ASpotHoldingSeveralShotsIsOneMarkWithItsMadeAndAttempted) {
    ScatterInfo scatter;
    scatter.playerSelection = "Whole Team";
    // Three made and four missed under the basket, two missed from the left corner, one made
    // three at the top, and a made shot of the second half left out by the first half.
    for (int i = 0; i < 3; ++i) {
        scatter.addMade(57, 10, 0);
    }
    for (int i = 0; i < 4; ++i) {
        scatter.addMissed(57, 10, 1);
    }
    scatter.addMissed(4, 5, 0);
    scatter.addMissed(4, 5, 1);
    scatter.addMade(57, 80, 0);
    scatter.addMade(57, 10, 2);
    const RecordedChart page(scatter, {0, 1}, 2400, 3200);
    // One disc for each spot with a made shot, one cross for each with a miss.
    ASSERT_EQ(page.recorder.ellipses.size(), 2u);
    EXPECT_EQ(page.recorder.ellipses[0].rect.center(), QPointF(13 * 57 + 433, 13 * 10 + 213));
    EXPECT_EQ(page.strokes().size(), 4u);
    // The restricted area's row under the chart says 3/7 as well.
    auto underBasket = page.recorder.textsNamed(QStringLiteral("3/7"));
    std::erase_if(underBasket, [](const PaintRecorder::Text& t) { return t.at.y() > 213 + 2587; });
    ASSERT_EQ(underBasket.size(), 1u);
    // Right of the mark, on the mark's height.
    EXPECT_GT(underBasket[0].at.x(), 13 * 59 + 433);
    EXPECT_NEAR(underBasket[0].at.y(), 13 * 10 + 213, 13 * 4);
    // The corner's label on the chart; its zone's row under the chart says the same.
    const auto corner = page.recorder.textsNamed(QStringLiteral("0/2"));
    ASSERT_EQ(corner.size(), 2u);
    EXPECT_LT(std::min(corner[0].at.y(), corner[1].at.y()), 13 * 10 + 213);
    // A spot of one shot has no label: the only "1/1" is the row above the break.
    const auto single = page.recorder.textsNamed(QStringLiteral("1/1"));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_GT(single[0].at.y(), 213 + 2587);
}

TEST(ShotChartRender, TheScreenLabelsTheSpotsOfSeveralShotsAndStaysOnTheCourt) {
    ScatterInfo scatter;
    scatter.addMade(57, 10, 0);
    scatter.addMade(57, 10, 0);
    scatter.addMissed(115, 40, 0);
    scatter.addMissed(115, 40, 0);
    scatter.addMissed(20, 40, 0);
    PaintRecorder recorder(236, 398);
    {
        QPainter p(&recorder);
        const QImage court = shotChartCourt(ThreePointArc::kCollege, false);
        renderShotChart(p, QRect(0, 0, 236, 398),
                        {court, scatter.made(), scatter.missed(), PeriodRange{0, 30}});
    }
    const auto made = recorder.textsNamed(QStringLiteral("2/2"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_GT(made[0].at.x(), 2 * 60);
    // By the right sideline the label goes left of the mark.
    const auto missed = recorder.textsNamed(QStringLiteral("0/2"));
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_LT(missed[0].at.x(), 2 * 112);
    EXPECT_EQ(recorder.texts.size(), 2u);
}

TEST(ShotChartRender, LabelsOfNeighbouringSpotsKeepClearOfEachOther) {
    ScatterInfo scatter;
    for (int x : {57, 62, 60}) {
        scatter.addMade(static_cast<std::int16_t>(x), 10, 0);
        scatter.addMissed(static_cast<std::int16_t>(x), 10, 0);
    }
    PaintRecorder recorder(236, 398);
    {
        QPainter p(&recorder);
        const QImage court = shotChartCourt(ThreePointArc::kCollege, false);
        renderShotChart(p, QRect(0, 0, 236, 398),
                        {court, scatter.made(), scatter.missed(), PeriodRange{0, 30}});
    }
    ASSERT_EQ(recorder.texts.size(), 3u);
    std::vector<QRectF> boxes;
    for (const PaintRecorder::Text& t : recorder.texts) {
        const QFontMetricsF m(t.font);
        // The font is set in court pixels and drawn at twice the size.
        boxes.emplace_back(t.at.x(), t.at.y() - 2 * m.ascent(), 2 * m.horizontalAdvance(t.text),
                           2 * m.height());
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
        }
    }
}

TEST(ShotPage, TheCaptionSaysWhatTheChartShows) {
    const std::string team = "Eagles";
    const std::string opponents(ScatterInfo::kOpponents);
    const std::string player = "Ann Lee";
    const std::string whole(ScatterInfo::kWholeTeam);
    struct Case {
        const std::string& selection;
        PeriodRange periods;
        int games;
        ZoneCount total;
        const char* caption;
    };
    const Case cases[] = {
        {whole,
         {0, 30},
         3,
         {12, 30},
         "Eagles, Whole Game, 3 games: 12 of 30 field goals made (40.0%)"},
        {opponents,
         {0, 1},
         1,
         {1, 3},
         "Opponents of Eagles, First Half, 1 game: 1 of 3 field goals made (33.3%)"},
        {player, {4, 30}, 2, {0, 0}, "Eagles, Overtime, 2 games: 0 of 0 field goals made"},
        {player,
         {1, 2},
         2,
         {2, 2},
         "Eagles, Periods 2 to 3, 2 games: 2 of 2 field goals made (100.0%)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(captionText({team, c.selection, c.periods, c.games}, c.total),
                  QString::fromLatin1(c.caption));
    }
}

TEST(ShotPage, TheZonesArePrintedUnderTheChart) {
    ScatterInfo scatter;
    scatter.teamName = "Eagles";
    scatter.playerSelection = "Whole Team";
    scatter.addMade(57, 10, 0);  // restricted area
    scatter.addMissed(57, 10, 0);
    scatter.addMissed(4, 5, 0);   // left corner three on the college court
    scatter.addMade(57, 100, 0);  // above the break
    const RecordedChart page(scatter, {0, 30}, 2400, 3200);
    const int chartBottom = 213 + 2587;
    auto rowOf = [&](const char* name) {
        const auto drawn = page.recorder.textsNamed(QString::fromLatin1(name));
        EXPECT_EQ(drawn.size(), 1u) << name;
        return drawn.empty() ? QPointF() : drawn[0].at;
    };
    for (const char* name : {"All Field Goals", "Restricted Area", "Paint", "Mid-Range",
                             "Left Corner 3", "Right Corner 3", "Above the Break 3"}) {
        const QPointF at = rowOf(name);
        EXPECT_GT(at.y(), chartBottom) << name;
        EXPECT_LT(at.y(), 3200) << name;
    }
    EXPECT_EQ(rowOf("All Field Goals").y(), rowOf("Left Corner 3").y());
    EXPECT_EQ(rowOf("Paint").y(), rowOf("Above the Break 3").y());
    EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("2/4")).size(), 1u);
    EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("50.0%")).size(), 2u);  // all, restricted
    EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("0/1")).size(), 1u);    // the corner
    EXPECT_EQ(page.recorder.textsNamed(QStringLiteral("-")).size(), 3u);      // no shots: no figure
    const auto caption = page.recorder.textsNamed(
        QStringLiteral("Eagles, Whole Game, 2 games: 2 of 4 field goals made (50.0%)"));
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_LT(caption[0].at.y(), 213);
}

TEST(ShotPagePdf, OnePageWithTheCourtPictureTheTitleAndTheLegend) {
    TempDir dir;
    const std::string pdf = dir.file("shots.pdf");
    const ScatterInfo scatter = chart("Ann Lee");
    TScatterOut out(scatter, {0, 30}, ThreePointArc::kPro);
    EXPECT_EQ(out.court().size(), QSize(118, 199));
    printToPdf(out, pdf);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Corvane Hoopsheet Shot Analysis");
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Shot Analysis - Ann Lee"), std::string::npos) << text;
    EXPECT_NE(text.find("Whole Game, 0 games: 4 of 6 field goals made (66.7%)"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Above the Break 3"), std::string::npos) << text;
    EXPECT_NE(text.find("o - Made, x - Missed"), std::string::npos) << text;
    // The one picture is the court at its own 118 x 199 pixels, stored without loss.
    const std::string images = runProcess("pdfimages -list " + shellQuote(pdf)).output;
    EXPECT_NE(images.find("  118   199 "), std::string::npos) << images;
    EXPECT_EQ(images.find("jpeg"), std::string::npos) << images;
}

}  // namespace
