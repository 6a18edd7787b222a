#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "core/records/league_rules.h"
#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/help_viewer.h"
#include "gui/analysis/pick_team.h"
#include "gui/analysis/show_scatter.h"
#include "gui/analysis/show_stats.h"
#include "gui/analysis/stat_files.h"
#include "gui/print/t_print_game_dialog.h"
#include "gui/scoring/court.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "gui/teams/add_player.h"
#include "gui/teams/game_edit.h"
#include "gui/teams/modify_player.h"
#include "gui/teams/roster_edit.h"
#include "gui/teams/team_edit.h"
#include "shell/league_options.h"
#include "shell/t_my_about_dialog.h"
#include "shell/t_my_window.h"
#include "support/court_fixture.h"
#include "support/live_game.h"
#include "support/shell_fixture.h"

namespace {

// The catalogue's English texts that no context leaves as they are in German, with their
// German.
QHash<QString, QString> translatedSources() {
    QFile file(QStringLiteral(HOOPSY_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QHash<QString, QString> sources;
    QStringList unchanged;
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString german = xml.readElementText();
            if (german != source) {
                sources.insert(source, german);
            } else {
                unchanged << source;
            }
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    for (const QString& text : unchanged) {
        sources.remove(text);
    }
    return sources;
}

// Every text a window shows: its title, labels, buttons, group titles, list placeholders and
// menus.
QStringList shownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* w : window.findChildren<QLabel*>()) {
        texts << w->text();
    }
    for (const QAbstractButton* w : window.findChildren<QAbstractButton*>()) {
        texts << w->text();
    }
    for (const QGroupBox* w : window.findChildren<QGroupBox*>()) {
        texts << w->title();
    }
    for (const QLineEdit* w : window.findChildren<QLineEdit*>()) {
        texts << w->placeholderText();
    }
    for (const QMenu* w : window.findChildren<QMenu*>()) {
        texts << w->title();
        for (const QAction* a : w->actions()) {
            texts << a->text();
        }
    }
    return texts;
}

class GermanWindows : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(translator.load(QLocale(QLocale::German), QStringLiteral("hoopsheet"),
                                    QStringLiteral("_"), QStringLiteral(HOOPSY_RUNTIME_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        ShellTest::TearDown();
    }

    // Fails on every text the window shows in English although the catalogue has its German.
    void expectGerman(const char* name, const QWidget& window) {
        static const QHash<QString, QString> english = translatedSources();
        ASSERT_FALSE(english.isEmpty());
        for (const QString& text : shownTexts(window)) {
            EXPECT_FALSE(english.contains(text))
                << name << " shows \"" << text.toStdString() << "\", German \""
                << english.value(text).toStdString() << "\"";
        }
    }

    QTranslator translator;
    Game game = liveGame();
    LeagueRules rules;
    QPrinter printer;
    QPoint position;
    Stat stat;
    ScatterInfo scatter;
    AppSettings settings;
    RecordingHost host;
};

TEST_F(GermanWindows, EveryWindowShowsTheGermanOfItsTexts) {
    Team team = game.homeTeam;
    box_score::TeamChoice choice = box_score::TeamChoice::Both;
    QString path = QStringLiteral("*.gam");
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows{
        {"TMyWindow", [] { return std::make_unique<TMyWindow>(); }},
        {"TeamEdit", [&] { return std::make_unique<TeamEdit>(nullptr, team); }},
        {"RosterEdit", [&] { return std::make_unique<RosterEdit>(nullptr, team); }},
        {"GameEdit", [&] { return std::make_unique<GameEdit>(nullptr, game); }},
        {"AddPlayer", [&] { return std::make_unique<AddPlayer>(nullptr, game); }},
        {"ModifyPlayer", [&] { return std::make_unique<ModifyPlayer>(nullptr, game); }},
        {"LeagueOptions", [] { return std::make_unique<LeagueOptions>(nullptr, nullptr); }},
        {"TMyAboutDialog", [] { return std::make_unique<TMyAboutDialog>(nullptr); }},
        {"Court", [&] { return std::make_unique<Court>(nullptr, game, rules, settings, host); }},
        {"TEvent", [] { return std::make_unique<TEvent>(nullptr); }},
        {"TShotFromDialog",
         [&] {
             return std::make_unique<TShotFromDialog>(nullptr, ThreePointArc::kNone, ShotSpot{},
                                                      position);
         }},
        {"EditEvent",
         [&] {
             return std::make_unique<EditEvent>(nullptr, game, Side::Home, rules, position, [] {});
         }},
        {"TPrintGameDialog",
         [&] { return std::make_unique<TPrintGameDialog>(nullptr, printer, choice, path); }},
        {"ShowStats", [&] { return std::make_unique<ShowStats>(nullptr, stat, printer); }},
        {"ShowScatter",
         [&] {
             return std::make_unique<ShowScatter>(nullptr, scatter, printer, ThreePointArc::kNone,
                                                  ShowScatter::PrintChart{});
         }},
        {"HelpViewer", [] { return std::make_unique<HelpViewer>(nullptr); }},
        {"StatFiles", [&] { return std::make_unique<StatFiles>(nullptr, stat); }},
        {"PickTeam",
         [] {
             return std::make_unique<PickTeam>(nullptr, QStringLiteral("Harbor Hawks"),
                                               QStringLiteral("Valley Vipers"));
         }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        expectGerman(name, *window);
    }
}

}  // namespace
