#include "gui/analysis/show_scatter.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "core/records/league_rules.h"
#include "core/stats/scatter_info.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/record_text.h"
#include "gui/analysis/analysis_fixture.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/shot_chart.h"
#include "gui/analysis/shot_chart_view.h"
#include "gui/analysis/shot_zones_view.h"
#include "support/dialog_driver.h"

namespace {

namespace id = show_scatter_id;
using namespace dialog_driver;
using namespace stats_games;

const QColor kMade = shot_chart::kMadeFill;
const QColor kMissed = shot_chart::kMissedPen;

// The chart as the dialog draws it, at the picture's own size.
QImage paintedChart(const ScatterInfo& scatter, PeriodRange periods) {
    const QImage court = shotChartCourt(ThreePointArc::kCollege, false);
    QImage image(court_picture::kWidth, court_picture::kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    renderShotChart(painter, image.rect(), {court, scatter.made(), scatter.missed(), periods});
    return image;
}

struct PrintRequest {
    std::string selection;
    PeriodRange periods;
    ThreePointArc arc = ThreePointArc{-1};
    int count = 0;
};

class ShowScatterTest : public AnalysisTest {
protected:
    int run(std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        ShowScatter dialog(
            nullptr, scatter, printer, ThreePointArc::kPro,
            [this](QWidget*, QPrinter& p, const ScatterInfo& s, PeriodRange r, ThreePointArc arc) {
                EXPECT_EQ(&p, &printer);
                printed = {s.playerSelection, r, arc, printed.count + 1};
            });
        return dialog.execute();
    }

    void select(std::vector<GameBuilder> games) {
        scatter.teamName = "Eagles";
        int n = 0;
        for (GameBuilder& g : games) {
            scatter.addFile(save(g, QStringLiteral("g%1.gam").arg(n++)));
        }
    }

    // The chart widget's picture of the shot at the court point, at the view's zoom.
    static QColor shownAt(QDialog& d, int x, int y) {
        auto* view = findControl<ShotChartView>(&d, id::kChart);
        const QImage image = view->grab().toImage();
        return image.pixelColor(x * ShotChartView::kZoom + 1, y * ShotChartView::kZoom + 1);
    }

    // The period choices under which the chart shows the colour at the court point.
    static QStringList choicesShowing(QDialog& d, int x, int y, const QColor& colour) {
        QStringList showing;
        for (int i = 0; i < period_choice::kCount; ++i) {
            choose(d, id::kPeriods, i);
            if (shownAt(d, x, y) == colour) {
                showing << chosenText(d, id::kPeriods);
            }
        }
        return showing;
    }

    ScatterInfo scatter;
    QPrinter printer;
    PrintRequest printed;
};

}  // namespace

TEST(ShotChartRender, AMadeShotIsAGreenDiscAndAMissIsARedX) {
    ScatterInfo scatter;
    scatter.addMade(57, 77, 4);
    scatter.addMissed(30, 150, 0);
    const QImage image = paintedChart(scatter, {0, 30});
    EXPECT_EQ(image.pixelColor(57, 77), kMade);
    EXPECT_EQ(image.pixelColor(56, 76), kMade);
    EXPECT_EQ(image.pixelColor(57, 74), QColor(Qt::black));  // the outline
    for (int d = -2; d <= 2; ++d) {
        EXPECT_EQ(image.pixelColor(30 + d, 150 + d), kMissed) << d;
        EXPECT_EQ(image.pixelColor(30 + d, 150 - d), kMissed) << d;
    }
    EXPECT_NE(image.pixelColor(33, 153), kMissed);
    EXPECT_NE(image.pixelColor(31, 150), kMissed);
}

TEST(ShotChartRender, OnlyShotsInThePeriodRangeAreDrawnAndTheCourtScales) {
    ScatterInfo scatter;
    scatter.addMade(57, 77, 4);
    const QImage court = paintedChart(ScatterInfo(), {0, 30});
    EXPECT_EQ(paintedChart(scatter, {0, 3}).pixelColor(57, 77), court.pixelColor(57, 77));
    EXPECT_NE(court.pixelColor(57, 77), kMade);
    // At twice the size everything lands twice as far from the corner.
    QImage big(2 * court_picture::kWidth, 2 * court_picture::kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&big);
        const QImage picture = shotChartCourt(ThreePointArc::kCollege, false);
        renderShotChart(painter, big.rect(),
                        {picture, scatter.made(), scatter.missed(), PeriodRange{4, 30}});
    }
    EXPECT_EQ(big.pixelColor(115, 155), kMade);
    EXPECT_EQ(big.pixelColor(2 * 10, 2 * 100), court.pixelColor(10, 100));
}

TEST(ShotChartRender, TheCourtFollowsTheArcSetting) {
    for (int arc : {0, 1, 2}) {
        const QImage screen = shotChartCourt(static_cast<ThreePointArc>(arc), false);
        const QImage print = shotChartCourt(static_cast<ThreePointArc>(arc), true);
        ASSERT_FALSE(screen.isNull()) << arc;
        EXPECT_EQ(screen.size(), QSize(court_picture::kWidth, court_picture::kHeight));
        EXPECT_EQ(print.size(), screen.size());
        EXPECT_EQ(screen, QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(1152 + 10 * arc)));
        EXPECT_EQ(print, QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(1153 + 10 * arc)));
    }
}

TEST_F(ShowScatterTest, OpensOnWholeTeamAndWholeGameWithThePlayersOfEveryRoster) {
    GameBuilder first("Eagles", "Hawks"), second("Hawks", "Eagles");
    first.player(Side::Home, "Ann", {}).player(Side::Home, "Cy", {});
    second.player(Side::Visitor, "Bob", {}).player(Side::Visitor, "Ann", {});
    select({first, second});
    run([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Shot Analysis");
        auto* players = findControl<QComboBox>(&d, id::kPlayers);
        QStringList names;
        for (int i = 0; i < players->count(); ++i) {
            names << players->itemText(i);
        }
        // Cy is on the first game's roster only.
        EXPECT_EQ(names, (QStringList{"Ann", "Cy", "Bob", "Whole Team", "Opposing Team(s)"}));
        EXPECT_EQ(chosenText(d, id::kPlayers), "Whole Team");
        EXPECT_EQ(chosenText(d, id::kPeriods), "Whole Game");
        EXPECT_EQ(findControl<QComboBox>(&d, id::kPeriods)->count(), 8);
        EXPECT_EQ(scatter.playerSelection, "Whole Team");
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, AMadeThreeInOvertimeShowsUnderWholeGameAndOvertimeOnly) {
    GameBuilder g("Eagles", "Hawks");
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kThreePointMade, 57, 77, 4)});
    select({g});
    run([&](QDialog& d) {
        EXPECT_EQ(choicesShowing(d, 57, 77, kMade), (QStringList{"Whole Game", "Overtime"}));
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, ASecondHalfShotOfAHalvesGameShowsUnderSecondHalfAndThirdQuarter) {
    GameBuilder g("Eagles", "Hawks");
    g.game.usesHalves = 1;
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMissed, 40, 60, 2)});
    select({g});
    run([&](QDialog& d) {
        EXPECT_EQ(choicesShowing(d, 40, 60, kMissed),
                  (QStringList{"Whole Game", "Second Half", "Third Quarter"}));
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, FreeThrowsAreNeverDrawn) {
    GameBuilder g("Eagles", "Hawks");
    g.events(Side::Home, {fieldGoal("Ann", shot_result::kFreeThrowMade, 57, 77, 0),
                          fieldGoal("Ann", shot_result::kFreeThrowMissed, 40, 60, 0)});
    select({g});
    run([&](QDialog& d) {
        EXPECT_TRUE(scatter.made().empty());
        EXPECT_TRUE(scatter.missed().empty());
        EXPECT_NE(shownAt(d, 57, 77), kMade);
        EXPECT_NE(shownAt(d, 40, 60), kMissed);
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, OpponentsAndOnePlayerAreChosenFromTheList) {
    GameBuilder home("Eagles", "Hawks"), away("Owls", "Eagles");
    home.player(Side::Home, "Ann", {})
        .events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 10, 10, 0),
                             fieldGoal("Bob", shot_result::kTwoPointMade, 20, 20, 0)})
        .events(Side::Visitor, {fieldGoal("Hank", shot_result::kTwoPointMade, 30, 30, 0)});
    away.events(Side::Home, {fieldGoal("Olly", shot_result::kTwoPointMissed, 40, 40, 1)});
    select({home, away});
    run([&](QDialog& d) {
        choose(d, id::kPlayers, 2);  // Opposing Team(s), from both sides
        EXPECT_EQ(scatter.playerSelection, "Opposing Team(s)");
        EXPECT_EQ(shownAt(d, 30, 30), kMade);
        EXPECT_EQ(shownAt(d, 40, 40), kMissed);
        EXPECT_NE(shownAt(d, 10, 10), kMade);
        choose(d, id::kPlayers, 0);  // Ann alone
        EXPECT_EQ(scatter.playerSelection, "Ann");
        EXPECT_EQ(shownAt(d, 10, 10), kMade);
        EXPECT_NE(shownAt(d, 20, 20), kMade);
        click(d, dialog_id::kOk);
    });
}

// The zones' figures beside the chart follow the player and the period chosen; the dialog is
// opened on the pro court.
TEST_F(ShowScatterTest, TheZonesBesideTheChartFollowThePlayerAndThePeriod) {
    GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann", {})
        .events(Side::Home, {fieldGoal("Ann", shot_result::kTwoPointMade, 57, 8, 0),
                             fieldGoal("Ann", shot_result::kTwoPointMissed, 57, 8, 0),
                             fieldGoal("Bob", shot_result::kThreePointMade, 4, 10, 1),
                             fieldGoal("Bob", shot_result::kTwoPointMade, 57, 40, 2)});
    select({g});
    auto figures = [](QDialog& d, const char* key) {
        auto* view = findControl<ShotZonesView>(&d, id::kZones);
        const QString k = QString::fromLatin1(key);
        return view->findChild<QLabel*>(k + QStringLiteral("Count"))->text() + QLatin1Char(' ') +
               view->findChild<QLabel*>(k + QStringLiteral("Percent"))->text();
    };
    run([&](QDialog& d) {
        auto* view = findControl<ShotZonesView>(&d, id::kZones);
        const QRect chart = findControl<ShotChartView>(&d, id::kChart)->geometry();
        EXPECT_GT(view->x(), chart.right());  // beside the chart
        EXPECT_LE(view->geometry().right(), d.width());
        EXPECT_EQ(figures(d, "all"), "3/4 75.0%");
        EXPECT_EQ(figures(d, "restrictedArea"), "1/2 50.0%");
        EXPECT_EQ(figures(d, "leftCorner3"), "1/1 100.0%");
        EXPECT_EQ(figures(d, "midRange"), "1/1 100.0%");
        EXPECT_EQ(figures(d, "paint"), "0/0 -");
        choose(d, id::kPeriods, 1);  // First Half
        EXPECT_EQ(figures(d, "all"), "2/3 66.7%");
        EXPECT_EQ(figures(d, "midRange"), "0/0 -");
        choose(d, id::kPlayers, 0);  // Ann
        EXPECT_EQ(figures(d, "all"), "1/2 50.0%");
        EXPECT_EQ(figures(d, "leftCorner3"), "0/0 -");
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, PrintPrintsTheShownChartAtOnceAndSetupAsksThePlatform) {
    GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann", {});
    select({g});
    scripted.printerSetupAnswers.push_back(true);
    const int result = run([&](QDialog& d) {
        choose(d, id::kPlayers, 0);
        choose(d, id::kPeriods, 5);  // Third Quarter
        click(d, id::kPrint);
        EXPECT_EQ(printed.count, 1);
        click(d, id::kSetupPrinter);
        EXPECT_TRUE(scripted.printerSetupAnswers.empty());
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_EQ(printed.selection, "Ann");
    EXPECT_EQ(printed.periods, (PeriodRange{2, 2}));
    EXPECT_EQ(printed.arc, ThreePointArc::kPro);
}

TEST_F(ShowScatterTest, TheLongestPlayerNameIsShownWholeInsideTheDialog) {
    // Twenty-four capitals, the longest name a player can have.
    const std::string longest = "MAXIMILIAN WOLFESCHLEGEL";
    GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann", {}).player(Side::Home, longest, {});
    select({g});
    run([&](QDialog& d) {
        d.show();
        auto* players = findControl<QComboBox>(&d, id::kPlayers);
        choose(d, id::kPlayers, 1);
        QStyleOptionComboBox option;
        option.initFrom(players);
        const QRect field = players->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, players);
        EXPECT_GE(field.width(), players->fontMetrics().horizontalAdvance(toQt(longest)));
        // The list stays inside its group, and every control inside the dialog, clear of
        // the chart and of the other controls of its column.
        const QWidget* group = players->parentWidget();
        EXPECT_TRUE(group->rect().contains(players->geometry())) << players->geometry().width();
        const QRect chart = findControl<QWidget>(&d, id::kChart)->geometry();
        std::vector<QRect> column;
        for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() || !w->isVisibleTo(&d)) {
                continue;
            }
            EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
            if (w->x() > chart.right()) {
                for (const QRect& other : column) {
                    EXPECT_FALSE(other.intersects(w->geometry())) << w->objectName().toStdString();
                }
                column.push_back(w->geometry());
            }
        }
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, BothListsAreReachedFromTheKeyboard) {
    GameBuilder g("Eagles", "Hawks");
    select({g});
    run([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        QTest::keyClick(&d, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), findControl<QWidget>(&d, id::kPeriods));
        QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), findControl<QWidget>(&d, id::kPlayers));
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowScatterTest, GamesLeftOutAreNamedUnderTheChart) {
    GameBuilder g("Owls", "Hawks");
    select({g});
    run([&](QDialog& d) {
        auto* line = findControl<QLabel>(&d, id::kLeftOut);
        EXPECT_TRUE(line->isVisibleTo(&d));
        const QString whole = line->toolTip().isEmpty() ? line->text() : line->toolTip();
        EXPECT_EQ(whole, "1 of 1 game was left out: g0.gam (without Eagles)");
        EXPECT_GE(line->y(), findControl<QWidget>(&d, id::kChart)->geometry().bottom());
        click(d, dialog_id::kOk);
    });
}
