#include "gui/teams/game_edit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/teams/game_setup_fields.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/record_text.h"
#include "gui/teams/team_edit.h"
#include "gui/teams/teams_ids.h"
#include "gui/teams/todays_date.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/teams_test_support.h"
#include "support/temp_dir.h"

namespace {

namespace id = game_edit_id;
using namespace dialog_driver;

class GameEditTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        setTodaysDate(game_setup::CivilDate{2026, 12, 21});
    }
    void TearDown() override {
        setTodaysDate(std::nullopt);
        ShellTest::TearDown();
    }

    int run(Game& game, std::function<void(QDialog&)> steps) {
        onDialog(scripted, std::move(steps));
        GameEdit dialog(nullptr, game);
        return dialog.execute();
    }

    QString teamFile(const char* name, Team team) {
        QString path = startupFile(QString::fromLatin1(name));
        EXPECT_TRUE(team.save(path.toStdString()));
        return path;
    }

    // Chooses both teams through Select Team: home first, then visiting.
    void selectTeams(QDialog& d, const QString& home, const QString& visitor) {
        scripted.fileAnswers.push_back(home);
        click(d, id::kSelectHome);
        scripted.fileAnswers.push_back(visitor);
        click(d, id::kSelectVisitor);
    }
};

TEST_F(GameEditTest, NewGameShowsTodayWithItsFourDigitYearAndTwoDigitSeason) {
    Game game;
    int result = run(game, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Game Information");
        EXPECT_EQ(text(d, id::kDate), "12/21/2026");
        EXPECT_EQ(text(d, id::kTime), "00:00");
        EXPECT_EQ(text(d, id::kSeason), "26");
        EXPECT_EQ(text(d, id::kCourt), " ");
        for (int i = 0; i < GameEdit::kReferees; ++i) {
            EXPECT_EQ(text(d, id::kReferee1 + i), " ");
        }
        EXPECT_EQ(text(d, id::kHomeBox), "");
        EXPECT_EQ(text(d, id::kVisitorBox), "");
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(result, dialog_result::kCancel);
    EXPECT_EQ(game.header, GameHeader{});  // Cancel changes nothing
}

// The dialog opens in the Date field with its text selected, so the date typed first replaces
// today's; the field is full, and would otherwise take no key at all.
TEST_F(GameEditTest, ADateTypedOnOpeningReplacesToday) {
    Game game;
    run(game, [&](QDialog& d) {
        auto* date = findControl<QLineEdit>(&d, id::kDate);
        EXPECT_EQ(d.focusWidget(), date);
        QTest::keyClicks(date, QStringLiteral("3/15/1998"));
        EXPECT_EQ(text(d, id::kDate), "3/15/1998");
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameEditTest, TypedFieldsAreReadBackAndShownAgainOnTheSavedGame) {
    const QString home = teamFile("home.tem", fullTeam("Comets"));
    const QString visitor = teamFile("visitor.tem", fullTeam("Mariners"));
    Game game;
    int result = run(game, [&](QDialog& d) {
        selectTeams(d, home, visitor);
        EXPECT_EQ(text(d, id::kHomeBox),
                  "Name: Comets\nCoach: Coach of Comets\nAssistant: Assistant\n");
        type(d, id::kDate, QStringLiteral("3/15/1998"));
        type(d, id::kTime, QStringLiteral("7:5"));
        type(d, id::kCourt, QStringLiteral(" Corvane Fieldhouse"));  // after the field's blank
        type(d, id::kReferee1 + 2, QStringLiteral("Walt Kimura"));
        type(d, id::kSeason, QStringLiteral("98"));
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(result, dialog_result::kOk);
    EXPECT_EQ(game.header.month, 3);
    EXPECT_EQ(game.header.day, 15);
    EXPECT_EQ(game.header.year, 1998);
    EXPECT_EQ(game.header.hour, 7);
    EXPECT_EQ(game.header.minute, 5);
    EXPECT_EQ(game.header.season, 98);
    EXPECT_EQ(game.header.court, "Corvane Fieldhouse");
    EXPECT_EQ(game.header.referee3, "Walt Kimura");
    EXPECT_EQ(game.header.homeTeamName, "Comets");
    EXPECT_EQ(game.header.visitorTeamName, "Mariners");
    EXPECT_EQ(game.isNew, 1);

    const QString saved = startupFile(QStringLiteral("game.gam"));
    ASSERT_TRUE(game.save(saved.toStdString()));
    Game reopened;
    ASSERT_TRUE(reopened.load(saved.toStdString()));
    run(reopened, [&](QDialog& d) {
        EXPECT_EQ(text(d, id::kDate), "3/15/1998");
        EXPECT_EQ(text(d, id::kTime), "07:05");
        EXPECT_EQ(text(d, id::kSeason), "98");
        EXPECT_EQ(text(d, id::kVisitorBox),
                  "Name: Mariners\nCoach: Coach of Mariners\nAssistant: Assistant\n");
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameEditTest, AGameSavedWithAYearAndSeasonFrom1900ShowsThemAsStored) {
    Game game;
    game.isNew = 0;
    game.header.year = 126;
    game.header.month = 12;
    game.header.day = 21;
    game.header.season = 126;
    run(game, [&](QDialog& d) {
        EXPECT_EQ(text(d, id::kDate), "12/21/126");
        EXPECT_EQ(text(d, id::kSeason), "126");  // not cut to the field's two characters
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(game.header.year, 126);
    EXPECT_EQ(game.header.season, 126);
}

// A header whose date or time reads longer than the field takes for typing (a year typed as
// 40000 is held as -25536) is shown whole, kept by an OK without typing, and can be edited.
TEST_F(GameEditTest, ADateOrTimeLongerThanItsFieldIsShownAndKeptWhole) {
    struct Case {
        int field;
        int month, day, year, hour, minute;
        const char* shown;
        const char* edited;  // the shown text with its last character taken off
    };
    const Case cases[] = {
        {id::kDate, 12, 1, -25536, 19, 30, "12/1/-25536", "12/1/-2553"},
        {id::kDate, 255, 255, -32768, 19, 30, "255/255/-32768", "255/255/-3276"},
        {id::kTime, 3, 4, 98, 4000, -25536, "4000:-25536", "4000:-2553"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Game game;
        game.isNew = 0;
        game.header.month = static_cast<std::uint8_t>(c.month);
        game.header.day = static_cast<std::uint8_t>(c.day);
        game.header.year = static_cast<std::int16_t>(c.year);
        game.header.hour = static_cast<std::int16_t>(c.hour);
        game.header.minute = static_cast<std::int16_t>(c.minute);
        const GameHeader stored = game.header;
        run(game, [&](QDialog& d) {
            EXPECT_EQ(text(d, c.field), QString::fromLatin1(c.shown));
            click(d, dialog_id::kOk);
        });
        EXPECT_EQ(game.header, stored);
        game.isNew = 0;  // as when it is read from its file again
        run(game, [&](QDialog& d) {
            auto* edit = findControl<QLineEdit>(&d, c.field);
            ASSERT_NE(edit, nullptr);
            edit->end(false);
            edit->backspace();
            EXPECT_EQ(text(d, c.field), QString::fromLatin1(c.edited));
            click(d, dialog_id::kCancel);
        });
    }
}

TEST_F(GameEditTest, SeasonArrowsWrapAndStepTheHeldValueNotTheTypedText) {
    Game game;
    game.isNew = 0;
    game.header.season = 99;
    run(game, [&](QDialog& d) {
        click(d, id::kSeasonUp);
        EXPECT_EQ(text(d, id::kSeason), " 0");
        click(d, id::kSeasonDown);
        EXPECT_EQ(text(d, id::kSeason), "99");
        click(d, id::kSeasonDown);
        EXPECT_EQ(text(d, id::kSeason), "98");
        type(d, id::kSeason, QStringLiteral("40"));
        click(d, id::kSeasonUp);  // from the held 98, not the typed 40
        EXPECT_EQ(text(d, id::kSeason), "99");
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(game.header.season, 99);
}

TEST_F(GameEditTest, OkAndStartGameNeedBothTeams) {
    const QString home = teamFile("home.tem", fullTeam("Comets"));
    Game game;
    int result = run(game, [&](QDialog& d) {
        scripted.messages.clear();
        click(d, dialog_id::kOk);
        click(d, id::kStartGame);
        click(d, id::kEditVisitor);
        scripted.fileAnswers.push_back(home);
        click(d, id::kSelectHome);
        click(d, dialog_id::kOk);
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(result, dialog_result::kCancel);
    ASSERT_EQ(scripted.messages.size(), 4u);
    EXPECT_EQ(scripted.messages[0].text, "Teams Not Selected.");
    EXPECT_EQ(scripted.messages[0].caption, "Cannot Save");
    EXPECT_EQ(scripted.messages[1].text, "You must first select teams.");
    EXPECT_EQ(scripted.messages[1].caption, "Team Not Selected");
    EXPECT_EQ(scripted.messages[2].text, "You must first select a team.");
    EXPECT_EQ(scripted.messages[2].caption, "Team Not Selected");
    EXPECT_EQ(scripted.messages[3].text, "Teams Not Selected.");
    // Cancel keeps the team read by Select Team in the game.
    EXPECT_EQ(game.homeTeam.teamName, "Comets");
}

struct LineupCase {
    const char* what;
    Team home;
    Team visitor;
    const char* message;  // nullptr: the game starts
};

TEST_F(GameEditTest, StartGameChecksTheVisitingLineupFirst) {
    const Team incomplete = teamOf("Short", {{"A", 1, 1}, {"B", 2, 2}, {"C", 3, 3}});
    Team duplicates = fullTeam("Twice");
    duplicates.roster.players[5].floorSlot = 3;
    const LineupCase cases[] = {
        {"both faulty", incomplete, duplicates, "Duplicates in Visiting Team Starting Lineup"},
        {"home faulty", incomplete, fullTeam("V"), "Incomplete Home Team Starting Lineup!"},
        {"visitor faulty", fullTeam("H"), incomplete, "Incomplete Visiting Team Starting Lineup!"},
        {"home duplicates", duplicates, fullTeam("V"), "Duplicates in Home Team Starting Lineup"},
        {"both complete", fullTeam("H"), fullTeam("V"), nullptr},
    };
    for (const LineupCase& c : cases) {
        const QString home = teamFile("home.tem", c.home);
        const QString visitor = teamFile("visitor.tem", c.visitor);
        Game game;
        int okResult = 0;
        int result = run(game, [&](QDialog& d) {
            selectTeams(d, home, visitor);
            scripted.messages.clear();
            click(d, id::kStartGame);
            if (c.message != nullptr) {
                click(d, dialog_id::kOk);  // OK does not test the lineups
                okResult = d.result();
            }
        });
        if (c.message == nullptr) {
            EXPECT_EQ(result, id::kStartGameResult) << c.what;
            EXPECT_TRUE(shownMessages(scripted).isEmpty()) << c.what;
            EXPECT_EQ(game.isNew, 1);
            continue;
        }
        EXPECT_EQ(okResult, dialog_result::kOk) << c.what;
        ASSERT_EQ(scripted.messages.size(), 1u) << c.what;
        EXPECT_EQ(scripted.messages[0].text, c.message) << c.what;
        EXPECT_EQ(scripted.messages[0].caption, "Lineup Error") << c.what;
        EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Exclamation) << c.what;
    }
}

TEST_F(GameEditTest, EditTeamReplacesTheSideOnlyOnTheEditorsOk) {
    const QString home = teamFile("home.tem", fullTeam("Comets"));
    const QString visitor = teamFile("visitor.tem", fullTeam("Mariners"));
    Game game;
    run(game, [&](QDialog& d) {
        selectTeams(d, home, visitor);
        onDialog(scripted, [](QDialog& t) {
            type(t, team_edit_id::kTeamName, QStringLiteral("Cancelled"));
            click(t, dialog_id::kCancel);
        });
        click(d, id::kEditHome);
        EXPECT_EQ(game.homeTeam.teamName, "Comets");
        onDialog(scripted, [](QDialog& t) {
            type(t, team_edit_id::kTeamName, QStringLiteral("Lakeshore"));
            click(t, dialog_id::kOk);
        });
        click(d, id::kEditVisitor);
        EXPECT_EQ(text(d, id::kVisitorBox).section('\n', 0, 0), "Name: Lakeshore");
        click(d, dialog_id::kOk);
    });
    EXPECT_EQ(game.visitorTeam.teamName, "Lakeshore");
    EXPECT_EQ(game.header.visitorTeamName, "Mariners");  // the header keeps the chosen name
    EXPECT_EQ(game.visitorTeam.fileName, visitor.toStdString());
}

// Names may fill all 24 characters of the file; the team box shows them whole, and what
// even the smallest type cannot hold ends in an ellipsis with the whole text in the tool tip.
TEST_F(GameEditTest, TeamBoxShowsLongNamesWhole) {
    Team full;
    full.teamName = "Corvane Fighting Comets";
    full.coach = "Bartholomew Kowalczewski";
    full.assistant = "Maximiliana Wolfeschlege";
    Team wide;
    wide.teamName = std::string(24, 'W');
    const QString longNames = teamFile("long.tem", full);
    const QString wideName = teamFile("wide.tem", wide);
    Game game;
    run(game, [&](QDialog& d) {
        selectTeams(d, longNames, wideName);
        auto* box = findControl<QLabel>(&d, id::kHomeBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), toQt(game_setup::teamBoxText(full)));
        const QFontMetrics metrics(box->font());
        for (const QString& line : box->text().split('\n')) {
            EXPECT_LE(metrics.horizontalAdvance(line), box->contentsRect().width())
                << line.toStdString();
        }
        EXPECT_TRUE(box->toolTip().isEmpty());

        auto* other = findControl<QLabel>(&d, id::kVisitorBox);
        const QString firstLine = other->text().section('\n', 0, 0);
        EXPECT_TRUE(firstLine.endsWith(QChar(0x2026))) << firstLine.toStdString();
        EXPECT_LE(QFontMetrics(other->font()).horizontalAdvance(firstLine),
                  other->contentsRect().width());
        EXPECT_EQ(other->toolTip(), toQt(game_setup::teamBoxText(wide)));

        // A short team brings back the dialog's own type size.
        scripted.fileAnswers.push_back(teamFile("short.tem", fullTeam("Comets")));
        click(d, id::kSelectVisitor);
        EXPECT_EQ(other->font().pointSizeF(), d.font().pointSizeF());
        EXPECT_TRUE(other->toolTip().isEmpty());
        click(d, dialog_id::kCancel);
    });
}

// Rows of the box with ink on them, from the label painted on a white ground.
int inkedLineCount(QLabel& box) {
    QImage shot(box.size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    box.render(&shot);
    const int lineHeight = QFontMetrics(box.font()).lineSpacing();
    int lines = 0;
    for (int top = 0; top + lineHeight <= shot.height(); top += lineHeight) {
        bool inked = false;
        for (int y = top; y < top + lineHeight && !inked; ++y) {
            for (int x = 0; x < shot.width() && !inked; ++x) {
                inked = qGray(shot.pixel(x, y)) < 128;
            }
        }
        lines += inked ? 1 : 0;
    }
    return lines;
}

// What a team's texts hold is shown as typed, even what looks like markup, line by line.
TEST_F(GameEditTest, TeamBoxShowsMarkupInNamesAsTyped) {
    Team marked = fullTeam("<b>Comets</b>");
    marked.coach = "Dale &amp; Sons";
    marked.assistant = "<i>Mia</i>";
    const QString path = teamFile("marked.tem", marked);
    Game game;
    run(game, [&](QDialog& d) {
        selectTeams(d, path, path);
        EXPECT_EQ(text(d, id::kHomeBox), toQt(game_setup::teamBoxText(marked)));
        auto* box = findControl<QLabel>(&d, id::kHomeBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(inkedLineCount(*box), 3);
        click(d, dialog_id::kCancel);
    });
}

TEST_F(GameEditTest, UnreadableTeamFileChangesNothingADamagedOneIsReported) {
    const QString damaged = startupFile(QStringLiteral("damaged.tem"));
    writeBytes(damaged.toStdString(), {1, 2, 3});
    Game game;
    game.homeTeam.teamName = "Kept";
    run(game, [&](QDialog& d) {
        scripted.fileAnswers.push_back(startupFile(QStringLiteral("none.tem")));
        click(d, id::kSelectHome);
        EXPECT_TRUE(shownMessages(scripted).isEmpty());
        scripted.fileAnswers.push_back(damaged);
        click(d, id::kSelectHome);
        EXPECT_EQ(shownMessages(scripted).size(), 1);
        EXPECT_EQ(text(d, id::kHomeBox), "");
        click(d, dialog_id::kCancel);
    });
    EXPECT_EQ(game.homeTeam.teamName, "Kept");
    ASSERT_FALSE(scripted.messages.empty());
    EXPECT_EQ(scripted.messages.back().caption, "Can't load team !");
}

}  // namespace
