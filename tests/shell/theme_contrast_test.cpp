// Every main view is readable under a light and a dark palette: each text run it can find
// differs from its background by WCAG's 4.5:1 at least.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QStyle>
#include <memory>

#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "gui/analysis/show_scatter.h"
#include "gui/analysis/show_stats.h"
#include "gui/analysis/show_stats_window.h"
#include "gui/analysis/stats_table.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/team_sheet.h"
#include "gui/scoring/team_window.h"
#include "shell/scoring_session.h"
#include "shell/t_my_about_dialog.h"
#include "support/fusion_palettes.h"
#include "support/live_game.h"
#include "support/stats_games.h"
#include "support/text_contrast.h"
#include "support/window_fixture.h"

namespace {

namespace tc = text_contrast;

struct Theme {
    const char* name;
    QPalette (*palette)();
};

// The program's style and palette as they were, back after each test.
class ThemeContrastTest : public WindowTest, public testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        previousStyle_ = QApplication::style()->name();
        previousPalette_ = QApplication::palette();
        useFusion(GetParam().palette());
        WindowTest::SetUp();
        scripted.messages.clear();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setStyle(previousStyle_);
        QApplication::setPalette(previousPalette_);
    }

    // With HOOPSY_THEME_SHOTS naming a folder, each picture is kept there to be looked at.
    void keep(const QImage& picture, const char* view) const {
        const QByteArray folder = qgetenv("HOOPSY_THEME_SHOTS");
        if (!folder.isEmpty()) {
            picture.save(QDir(QString::fromLocal8Bit(folder))
                             .filePath(QStringLiteral("%1-%2.png").arg(view, GetParam().name)));
        }
    }
    void expectReadable(const QImage& picture, const std::vector<tc::Run>& runs,
                        const char* view) const {
        keep(picture, view);
        EXPECT_GT(runs.size(), 3U) << view << ": too few texts found to tell";
        const auto faint = tc::faint(picture, runs);
        EXPECT_TRUE(faint.empty()) << view << " under the " << GetParam().name << " palette:\n"
                                   << tc::describe(faint);
    }

    // Runs steps on the next dialog, which then ends.
    void onDialog(std::function<void(QDialog&)> steps) {
        scripted.dialogHandlers.push_back([steps = std::move(steps)](QDialog& d) {
            steps(d);
            return 0;
        });
    }

    QString previousStyle_;
    QPalette previousPalette_;
};

// The sheet's texts: the heading boxes, the name and number of every player row.
std::vector<tc::Run> sheetRuns(const TeamWindow& sheet, const Game& game) {
    using namespace team_sheet;
    const Layout l = Layout::standard();
    const QPoint at = sheet.viewport()->mapTo(sheet.window(), QPoint(0, 0));
    std::vector<tc::Run> runs;
    for (int box = 0; box < 3; ++box) {
        runs.push_back({QStringLiteral("heading"),
                        QRect(kTabOrigin + 2, l.boxTextTop(box), kColumnLines[1], l.textHeight)});
    }
    const auto& players = game.team(sheet.side()).roster.players;
    for (int row = 0; row < static_cast<int>(players.size()); ++row) {
        const QString name =
            QString::fromStdString(players[static_cast<std::size_t>(row)].name.str());
        runs.push_back({name, QRect(kColumnLines[0] + 2, l.rowTop(row) + 2,
                                    kColumnLines[1] - kColumnLines[0] - 4, kRowHeight - 4)});
    }
    for (tc::Run& run : runs) {
        run.box.translate(at);
    }
    return runs;
}

TEST_P(ThemeContrastTest, MainWindowSheetsAndScoringScreen) {
    window->setCurrentGame(std::make_unique<Game>(liveGame()));
    window->resize(1200, 700);
    window->show();
    QImage mainPicture;
    std::vector<tc::Run> mainRuns;
    QImage screenPicture;
    std::vector<tc::Run> screenRuns;
    scripted.dialogHandlers.push_back([&](QDialog& screen) {
        mainPicture = window->grab().toImage();
        mainRuns = tc::widgetRuns(*window);
        for (QWidget* sheet : {window->homeSheet(), window->visitorSheet()}) {
            const auto runs = sheetRuns(*qobject_cast<TeamWindow*>(sheet), *window->currentGame());
            mainRuns.insert(mainRuns.end(), runs.begin(), runs.end());
        }
        screenPicture = screen.grab().toImage();
        screenRuns = tc::widgetRuns(screen);
        const Game& game = *window->currentGame();
        const LeagueRules rules;
        const QImage none;
        const court_view::View view{game, rules, {}, none};
        for (const court_view::Text& t : court_view::texts(view)) {
            screenRuns.push_back({t.text, court_view::textArea(t, view, screen.size())});
        }
        return 0;
    });
    runScoringScreen(*window, false);
    expectReadable(mainPicture, mainRuns, "main");
    expectReadable(screenPicture, screenRuns, "court");
}

TEST_P(ThemeContrastTest, StatisticsTable) {
    stats_games::GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann Archer", {0}).player(Side::Home, "Bob Baxter", {0});
    const QString file = startupFile(QStringLiteral("g.gam"));
    ASSERT_TRUE(g.game.save(file.toStdString()));
    Stat stat;
    stat.addFile(file.toStdString());
    stat.teamName = "Eagles";
    QPrinter printer;
    QImage picture;
    std::vector<tc::Run> runs;
    onDialog([&](QDialog& d) {
        d.resize(900, 500);
        picture = d.grab().toImage();
        runs = tc::widgetRuns(d);
        const auto* table = d.findChild<ShowStatsWindow*>();
        if (!table) {
            ADD_FAILURE() << "no statistics table";
            return;
        }
        const StatsTableLayout l = statsTableLayout(statsTableFont(), stat);
        const QPoint at = table->viewport()->mapTo(&d, QPoint(0, 0));
        for (int r = 1; r <= l.records(); ++r) {
            runs.push_back(
                {QStringLiteral("record %1").arg(r),
                 QRect(at + QPoint(2, l.recordY(r)), QSize(l.nameWidth() - 4, l.rowHeight() - 2))});
        }
        runs.push_back(
            {QStringLiteral("headings"), QRect(at + QPoint(l.columnX(1) + 1, l.headerY()),
                                               QSize(l.columnWidth() - 2, l.rowHeight() - 2))});
    });
    ShowStats dialog(nullptr, stat, printer);
    dialog.execute();
    expectReadable(picture, runs, "statistics");
}

TEST_P(ThemeContrastTest, ShotChart) {
    ScatterInfo scatter;
    scatter.teamName = "Eagles";
    scatter.addMade(57, 77, 0);
    scatter.addMissed(30, 150, 0);
    QPrinter printer;
    QImage picture;
    std::vector<tc::Run> runs;
    onDialog([&](QDialog& d) {
        picture = d.grab().toImage();
        runs = tc::widgetRuns(d);
    });
    ShowScatter dialog(nullptr, scatter, printer, ThreePointArc::kNone,
                       [](QWidget*, QPrinter&, const ScatterInfo&, PeriodRange, ThreePointArc) {});
    dialog.execute();
    expectReadable(picture, runs, "shots");
}

TEST_P(ThemeContrastTest, AboutBox) {
    QImage picture;
    std::vector<tc::Run> runs;
    onDialog([&](QDialog& d) {
        picture = d.grab().toImage();
        runs = tc::widgetRuns(d);
    });
    TMyAboutDialog dialog(nullptr);
    dialog.execute();
    expectReadable(picture, runs, "about");
}

INSTANTIATE_TEST_SUITE_P(Palettes, ThemeContrastTest,
                         testing::Values(Theme{"light", lightFusionPalette},
                                         Theme{"dark", darkFusionPalette}),
                         [](const testing::TestParamInfo<Theme>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
