#include "gui/analysis/show_stats.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "desktop/platform/control_id.h"
#include "gui/analysis/analysis_fixture.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/show_stats_window.h"
#include "gui/analysis/stats_table.h"
#include "support/dialog_driver.h"
#include "support/held_locale.h"

namespace {

namespace id = show_stats_id;
using namespace dialog_driver;
using namespace stats_games;

// One game of the Eagles: Ann scores most, Bob assists most, Cy does neither.
class ShowStatsTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        GameBuilder g("Eagles", "Hawks");
        g.player(Side::Home, "Ann", {0})
            .player(Side::Home, "Bob", {0})
            .player(Side::Home, "Cy", {0})
            .events(Side::Home,
                    {shot("Ann", shot_result::kThreePointMade),
                     shot("Bob", shot_result::kTwoPointMade), event("Bob", event_type::kAssist),
                     event("Bob", event_type::kAssist), event("Cy", event_type::kAssist)});
        stat.addFile(save(g, QStringLiteral("g.gam")));
        stat.teamName = "Eagles";
    }

    int run(std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        ShowStats dialog(nullptr, stat, printer);
        return dialog.execute();
    }

    // Chooses Export and answers the file chooser and the questions that follow.
    void exportTo(QDialog& d, const QString& path, std::initializer_list<int> answers) {
        scripted.fileAnswers.push_back(path);
        scripted.messageAnswers.insert(scripted.messageAnswers.end(), answers);
        click(d, id::kExport);
    }

    // A second game with sixty more players, so the table is taller than the window.
    void addSixtyPlayers() {
        GameBuilder big("Eagles", "Hawks");
        for (int i = 0; i < 60; ++i) {
            big.player(Side::Home, "Player " + std::to_string(i), {0});
        }
        stat.addFile(save(big, QStringLiteral("big.gam")));
    }

    Stat stat;
    QPrinter printer;
};

}  // namespace

TEST_F(ShowStatsTest, OpensAccumulatedAndSortedByTotalPoints) {
    run([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Statistics");
        auto* sortBy = findControl<QComboBox>(&d, id::kSortBy);
        ASSERT_EQ(sortBy->count(), sort_key::kCount);
        EXPECT_EQ(sortBy->itemText(0), "Games Played");
        EXPECT_EQ(sortBy->itemText(30), "Turnovers Per Game");
        EXPECT_EQ(chosenText(d, id::kSortBy), "Total Points");
        EXPECT_EQ(recordNames(stat), (std::vector<std::string>{"Ann", "Bob", "Cy", "TEAM TOTALS"}));
        EXPECT_FALSE(findControl<QLabel>(&d, id::kLeftOut)->isVisibleTo(&d));
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowStatsTest, SortingByAssistsKeepsTheTotalsLastAndTheExportFollows) {
    const QString path = startupFile(QStringLiteral("season"));
    const int result = run([&](QDialog& d) {
        choose(d, id::kSortBy, sortKeyNamed("Assists"));
        EXPECT_EQ(recordNames(stat), (std::vector<std::string>{"Bob", "Cy", "Ann", "TEAM TOTALS"}));
        exportTo(d, path, {});
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    // "season" has no extension, so the export is season.txt, in the order shown.
    EXPECT_EQ(readText(path.toStdString() + ".txt"), stat_export::text(stat));
    EXPECT_EQ(recordNames(stat), (std::vector<std::string>{"Bob", "Cy", "Ann", "TEAM TOTALS"}));
    EXPECT_TRUE(scripted.messages.empty());
}

// On screen the table's numbers take the user's decimal point; the export keeps the full stop.
TEST_F(ShowStatsTest, TheTableFollowsTheLocaleAndTheExportKeepsTheFullStop) {
    const HeldLocale german{QLocale(QLocale::German, QLocale::Germany)};
    const QString path = startupFile(QStringLiteral("season.txt"));
    QString shownPpg;
    run([&](QDialog& d) {
        auto* table = d.findChild<ShowStatsWindow*>();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->cellText(0, 0), QStringLiteral("Ann"));
        ASSERT_EQ(table->columnHeader(4), QStringLiteral("PPG"));
        shownPpg = table->cellText(0, 4);
        exportTo(d, path, {});
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(shownPpg, QStringLiteral("3,00"));
    const std::string exported = readText(path.toStdString());
    EXPECT_NE(exported.find("3.00"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("3,00"), std::string::npos) << exported;
}

struct ExportCase {
    const char* what;
    std::vector<int> answers;
    std::vector<QString> questions;
    const char* expected;  // APPEND, NEW or OLD
};

class ShowStatsExport : public ShowStatsTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ShowStatsExport, AnExistingFileIsAppendedToOverwrittenOrLeft) {
    const ExportCase& c = GetParam();
    const QString path = startupFile(QStringLiteral("stats.txt"));
    const std::string old = "PLAYER,GP\r\nOld,1";
    writeText(path.toStdString(), old);
    run([&](QDialog& d) {
        scripted.messageAnswers.assign(c.answers.begin(), c.answers.end());
        scripted.fileAnswers.push_back(path);
        click(d, id::kExport);
        click(d, dialog_id::kOk);
    });
    ASSERT_EQ(scripted.messages.size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        const auto& m = scripted.messages[i];
        EXPECT_EQ(m.text, c.questions[i]);
        EXPECT_EQ(m.caption, path);
        EXPECT_EQ(m.buttons, MessageButtons::YesNo);
        EXPECT_EQ(m.icon, MessageIcon::Question);
    }
    const std::string text = stat_export::text(stat);
    const std::string expected = std::string(c.expected) == "APPEND" ? old + "\r\n" + text
                                 : std::string(c.expected) == "NEW"  ? text
                                                                     : old;
    EXPECT_EQ(readText(path.toStdString()), expected);
}

const QString kAppend =
    QStringLiteral("This file already exists.  Would you like to append to it?");
const QString kOverwrite = QStringLiteral("Overwrite Existing File?");

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowStatsExport,
    ::testing::Values(ExportCase{"AppendAfterYes", {dialog_result::kYes}, {kAppend}, "APPEND"},
                      ExportCase{"OverwriteAfterNoThenYes",
                                 {dialog_result::kNo, dialog_result::kYes},
                                 {kAppend, kOverwrite},
                                 "NEW"},
                      ExportCase{"NothingAfterNoNo",
                                 {dialog_result::kNo, dialog_result::kNo},
                                 {kAppend, kOverwrite},
                                 "OLD"}),
    CaseName());

TEST_F(ShowStatsTest, AnExportThatCannotBeWrittenSaysWhy) {
    const QString path = startupFile(QStringLiteral("missing/stats.txt"));
    run([&](QDialog& d) {
        exportTo(d, path, {});
        click(d, dialog_id::kOk);
    });
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.startsWith("The statistics were not exported: "));
    EXPECT_TRUE(scripted.messages[0].text.contains(path))
        << scripted.messages[0].text.toStdString();
    EXPECT_TRUE(scripted.messages[0].text.contains("No such file or directory"));
    EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ShowStatsTest, CancellingTheFileChooserWritesNothing) {
    run([&](QDialog& d) {
        click(d, id::kExport);  // the empty answer queue cancels
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(scripted.fileRequests.size(), 1);
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(ShowStatsTest, PrintEndsWithThePrintRequestAndSetupPrinterAsksThePlatform) {
    scripted.printerSetupAnswers.push_back(false);
    const int result = run([&](QDialog& d) {
        click(d, id::kSetupPrinter);
        EXPECT_TRUE(scripted.printerSetupAnswers.empty());
        click(d, id::kPrint);
    });
    EXPECT_EQ(result, id::kPrintResult);
}

TEST_F(ShowStatsTest, TheSortListAndTheTableAreReachedFromTheKeyboard) {
    run([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        QTest::keyClick(&d, Qt::Key_B, Qt::AltModifier);
        auto* sortBy = findControl<QComboBox>(&d, id::kSortBy);
        EXPECT_EQ(QApplication::focusWidget(), sortBy);
        QTest::keyClick(sortBy, Qt::Key_Down);
        EXPECT_EQ(chosenText(d, id::kSortBy), "Points Per Game");
        // The table takes the focus and scrolls with the arrow keys.
        ShowStatsWindow* table = static_cast<ShowStats&>(d).table();
        EXPECT_EQ(table->focusPolicy(), Qt::StrongFocus);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Right);
        EXPECT_EQ(table->horizontalScrollBar()->value(),
                  table->horizontalScrollBar()->singleStep());
        click(d, dialog_id::kOk);
    });
}

// The table shows where the keyboard is: its frame in the highlight colour while it has the
// focus, and not once the focus has gone on.
TEST_F(ShowStatsTest, TheTableFrameShowsTheKeyboardFocus) {
    run([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ShowStatsWindow* table = static_cast<ShowStats&>(d).table();
        const QColor highlight = table->palette().color(QPalette::Highlight);
        const auto frameColours = [&] {
            const QImage image = table->grab().toImage();
            const int middle = image.height() / 2;
            return std::vector<QColor>{image.pixelColor(0, middle),
                                       image.pixelColor(image.width() / 2, 0)};
        };
        table->setFocus();
        ASSERT_TRUE(table->hasFocus());
        for (const QColor& colour : frameColours()) {
            EXPECT_EQ(colour, highlight) << colour.name().toStdString();
        }
        findControl<QComboBox>(&d, id::kSortBy)->setFocus();
        for (const QColor& colour : frameColours()) {
            EXPECT_NE(colour, highlight) << colour.name().toStdString();
        }
        click(d, dialog_id::kOk);
    });
}

TEST_F(ShowStatsTest, GamesLeftOutAreNamedUnderTheTable) {
    stat.addFile(startupFile(QStringLiteral("gone.gam")).toStdString());
    stat.addFile(save("Owls", "Hawks", QStringLiteral("owls.gam")));
    run([&](QDialog& d) {
        auto* line = findControl<QLabel>(&d, id::kLeftOut);
        EXPECT_TRUE(line->isVisibleTo(&d));
        const QString whole = line->toolTip().isEmpty() ? line->text() : line->toolTip();
        EXPECT_EQ(whole,
                  "2 of 3 games were left out: gone.gam (cannot be read), owls.gam (without "
                  "Eagles)");
        EXPECT_GE(line->y(), findControl<QWidget>(&d, id::kTable)->geometry().bottom());
        click(d, dialog_id::kOk);
    });
}

// With more players than fifty character heights can show, the last rows still scroll into
// view: the ranges follow the table, also when the dialog is made larger.
TEST_F(ShowStatsTest, ScrollRangesReachTheLastRowAndTheLastColumn) {
    addSixtyPlayers();
    run([&](QDialog& d) {
        d.show();  // the viewport takes its size when the dialog shows
        ShowStatsWindow* table = static_cast<ShowStats&>(d).table();
        const StatsTableLayout layout = statsTableLayout(statsTableFont(), stat);
        ASSERT_EQ(stat.playerCount(), 64);
        EXPECT_EQ(table->tableSize(), QSize(layout.width(), layout.height()));
        const QFontMetrics w(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        EXPECT_GT(layout.height(), 50 * w.height());
        auto check = [&] {
            const QSize view = table->viewport()->size();
            EXPECT_EQ(table->verticalScrollBar()->maximum(), layout.height() - view.height());
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), layout.width() - view.width());
            EXPECT_EQ(table->verticalScrollBar()->singleStep(), w.height());
            EXPECT_EQ(table->horizontalScrollBar()->singleStep(),
                      5 * w.horizontalAdvance(QStringLiteral("W")));
        };
        check();
        const int before = table->viewport()->height();
        d.resize(d.width() + 200, d.height() + 150);
        EXPECT_EQ(table->viewport()->height(), before + 150);
        check();
        click(d, dialog_id::kOk);
    });
}

// Home and End reach the first and the last row of a long table, with Ctrl also the first
// and the last column; the scroll bars start in the middle so each edge is a real move.
TEST_F(ShowStatsTest, HomeAndEndScrollToTheEdgesOfTheTable) {
    addSixtyPlayers();
    enum Edge { kStart, kMiddle, kEnd };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Edge down;
        Edge across;
    };
    const Case cases[] = {
        {Qt::Key_Home, Qt::NoModifier, kStart, kMiddle},
        {Qt::Key_End, Qt::NoModifier, kEnd, kMiddle},
        {Qt::Key_Home, Qt::ControlModifier, kStart, kStart},
        {Qt::Key_End, Qt::ControlModifier, kEnd, kEnd},
    };
    run([&](QDialog& d) {
        d.show();
        ShowStatsWindow* table = static_cast<ShowStats&>(d).table();
        QScrollBar* vertical = table->verticalScrollBar();
        QScrollBar* horizontal = table->horizontalScrollBar();
        ASSERT_GT(vertical->maximum(), 2);
        ASSERT_GT(horizontal->maximum(), 2);
        const auto at = [](const QScrollBar* bar, Edge edge) {
            return edge == kStart ? bar->minimum()
                   : edge == kEnd ? bar->maximum()
                                  : bar->maximum() / 2;
        };
        for (const Case& c : cases) {
            vertical->setValue(at(vertical, kMiddle));
            horizontal->setValue(at(horizontal, kMiddle));
            QTest::keyClick(table, c.key, c.modifiers);
            EXPECT_EQ(vertical->value(), at(vertical, c.down))
                << c.key << " " << c.modifiers.toInt();
            EXPECT_EQ(horizontal->value(), at(horizontal, c.across))
                << c.key << " " << c.modifiers.toInt();
        }
        click(d, dialog_id::kOk);
    });
}
