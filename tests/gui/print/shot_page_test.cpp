#include <gtest/gtest.h>

#include <QPainter>

#include "core/stats/scatter_info.h"
#include "desktop/widgets/gdi_text.h"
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
        const TScatterOut out(scatter, periods, 1);
        QPainter p(&recorder);
        render(p, QRect(0, 0, width, height),
               {out.court(), scatter.playerSelection, scatter.made(), scatter.missed(), periods});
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
    EXPECT_EQ(page.recorder.images[0].rect, QRectF(315, 213, 1770, 2985));
    ASSERT_EQ(page.recorder.ellipses.size(), 4u);
    // The made three at (57, 77): 4 f across around f x + x0, f y + m.
    EXPECT_EQ(page.recorder.ellipses[0].rect, QRectF(15 * 55 + 315, 15 * 75 + 213, 60, 60));
    for (const PaintRecorder::Shape& e : page.recorder.ellipses) {
        EXPECT_EQ(e.fill, kMadeGreen);
    }
    const auto strokes = page.strokes();
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_EQ(strokes[0].line,
              QLineF(15 * 59 + 315, 15 * 149 + 213, 15 * 61 + 315, 15 * 151 + 213));
    EXPECT_EQ(strokes[1].line,
              QLineF(15 * 59 + 315, 15 * 151 + 213, 15 * 61 + 315, 15 * 149 + 213));
    for (const PaintRecorder::Line& l : strokes) {
        EXPECT_EQ(l.width, 8);
    }
}

TEST(ShotPage, OvertimePrintsOnlyPeriodsFourAndUp) {
    const ScatterInfo scatter = chart("Whole Team");
    const RecordedChart page(scatter, {4, 30}, 2400, 3200);
    ASSERT_EQ(page.recorder.ellipses.size(), 2u);  // periods 4 and 6
    EXPECT_EQ(page.recorder.ellipses[0].rect.left(), 15 * 55 + 315);
    EXPECT_EQ(page.recorder.ellipses[1].rect.left(), 15 * 38 + 315);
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

TEST(ShotPagePdf, OnePageWithTheCourtPictureTheTitleAndTheLegend) {
    TempDir dir;
    const std::string pdf = dir.file("shots.pdf");
    const ScatterInfo scatter = chart("Ann Lee");
    TScatterOut out(scatter, {0, 30}, 2);
    EXPECT_EQ(out.court().size(), QSize(118, 199));
    printToPdf(out, pdf);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfInfo(pdf, "Title"), "Corvane Hoopsheet Shot Analysis");
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Shot Analysis - Ann Lee"), std::string::npos) << text;
    EXPECT_NE(text.find("o - Made, x - Missed"), std::string::npos) << text;
    // The one picture is the court at its own 118 x 199 pixels, stored without loss.
    const std::string images = runProcess("pdfimages -list " + shellQuote(pdf)).output;
    EXPECT_NE(images.find("  118   199 "), std::string::npos) << images;
    EXPECT_EQ(images.find("jpeg"), std::string::npos) << images;
}

}  // namespace
