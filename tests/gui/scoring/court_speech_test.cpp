// What a screen reader finds on the scoring screen where it paints: the players on the
// buttons, the scores, the period group, the court's state and the sheets as tables, and
// an announcement of every recorded event and question.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QPushButton>
#include <QRadioButton>

#include "core/scoring/event_choice.h"
#include "desktop/pictures/t_my_static.h"
#include "desktop/platform/control_id.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/t_event.h"
#include "gui/scoring/team_window.h"
#include "support/accessible_names.h"
#include "support/court_fixture.h"

namespace {

QAccessibleInterface* face(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(CourtTest, PlayerButtonsScoresPeriodAndCourtHaveTheirWords) {
    game.homeTeam.roster.players[0].name = "Devon Castellano";
    game.homeTeam.roster.players[0].number = 23;
    game.homeScore = 0;
    run([&](Court& court) {
        // Slot 1 is a guard's button; the player of slot 1 stands there.
        EXPECT_EQ(accessibleName(findControl(&court, court_id::kHomeSlot1)),
                  "23 Devon Castellano, Guard, home");
        EXPECT_EQ(accessibleName(findControl(&court, court_id::kVisitorSlot1 + 3)),
                  "4 V4, Forward, visitor");
        auto* home = court.findChild<TMyStatic*>(QString::number(court_id::kHomeScore));
        EXPECT_EQ(face(home)->role(), QAccessible::StaticText);
        EXPECT_EQ(accessibleName(home), "Home 0");

        auto* first = court.findChild<QRadioButton*>(QString::number(court_id::kPeriodRadio1));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(face(first)->role(), QAccessible::RadioButton);
        EXPECT_EQ(accessibleName(first), "Quarter 1");
        QAccessibleInterface* group = face(first)->parent();
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        EXPECT_EQ(group->text(QAccessible::Name), "Quarter");
        EXPECT_EQ(group->childCount(), 4);

        QWidget* state = nullptr;
        for (QWidget* w : court.findChildren<QWidget*>()) {
            if (accessibleName(w) == "Court") {
                state = w;
            }
        }
        ASSERT_NE(state, nullptr);
        const QString said = accessibleDescription(state);
        for (const char* part : {"Home 0", "Visitor 0", "Harbor Hawks", "Valley Vipers",
                                 "Team Fouls: 0", "23-Devon Castellano"}) {
            EXPECT_TRUE(said.contains(QLatin1String(part))) << part << " in " << said.toStdString();
        }
    });
}

TEST_F(CourtTest, EachRecordedEventAndQuestionIsAnnounced) {
    QStringList heard;
    run([&](Court& court) {
        pickChoice(160);  // a made two
        pointAt({40, 60});
        click(court, court_id::kHomeSlot1);
        heard << accessibleDescription(&court);
        EXPECT_EQ(
            accessibleName(court.findChild<TMyStatic*>(QString::number(court_id::kHomeScore))),
            "Home 2");
        click(court, court_id::kHomeSlot1 + 3);  // the assist
        heard << accessibleDescription(&court);
        court.undo();
        heard << accessibleDescription(&court);
        auto* bench = findControl<QComboBox>(&court, court_id::kHomeBench);
        bench->setCurrentIndex(0);
        emit bench->activated(0);
        heard << accessibleDescription(&court);
    });
    EXPECT_EQ(heard, (QStringList{"Two Point Made, 1-H1. Assist To? (or Select Cancel)",
                                  "Assist, 4-H4", "Undone: Assist, 4-H4",
                                  "Select Home Player to be Subtituted or Select Cancel"}));
}

// The Event dialog's choices of the same caption are told apart by their group.
TEST(EventDialogSpeech, EachChoiceSaysItsGroup) {
    TEvent dialog(nullptr);
    QStringList offensive;
    for (const EventChoice& c : eventChoices()) {
        if (QString::fromLatin1(c.caption).remove(QLatin1Char('&')) ==
            QStringLiteral("Offensive")) {
            auto* button = dialog.findChild<QPushButton*>(QString::number(c.id));
            ASSERT_NE(button, nullptr);
            offensive << accessibleName(button) + QStringLiteral(", ") +
                             accessibleDescription(button);
        }
    }
    EXPECT_EQ(offensive.size(), 3);
    EXPECT_EQ(offensive.removeDuplicates(), 0)
        << offensive.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(offensive.contains(QStringLiteral("Offensive, Foul")))
        << offensive.join(QStringLiteral(" | ")).toStdString();
}

// The sheet reads as a table: a header per column, a row per player, the figures as they stand.
TEST(TeamWindowSpeech, TheSheetIsATableOfThePlayersRows) {
    Game game = liveGame();
    GameEvent two;
    two.type = event_type::kShot;
    two.shotResult = shot_result::kTwoPointMade;
    two.player.name = "H2";
    two.player.number = 2;
    game.homeEvents.push_back(two);
    TeamWindow sheet(nullptr, QStringLiteral("Harbor Hawks"), Side::Home, game);
    QAccessibleInterface* table = face(&sheet);
    ASSERT_EQ(table->role(), QAccessible::Table);
    auto* cells =
        static_cast<QAccessibleTableInterface*>(table->interface_cast(QAccessible::TableInterface));
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 7);
    EXPECT_EQ(cells->columnCount(), 15);
    EXPECT_EQ(cells->columnDescription(1), "Player's Name");
    EXPECT_EQ(cells->columnDescription(14), "Game Totals Total Points");
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "H2");
    EXPECT_EQ(cells->cellAt(1, 14)->text(QAccessible::Name), "2");
    EXPECT_EQ(cells->cellAt(0, 14)->text(QAccessible::Name), "0");
    EXPECT_EQ(cells->cellAt(1, 0)->role(), QAccessible::Cell);
    EXPECT_EQ(cells->cellAt(7, 0), nullptr);
    // Children run header first, then row by row, and each finds its own place back.
    QAccessibleInterface* header = table->child(1);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), "Player's Name");
    EXPECT_EQ(table->indexOfChild(cells->cellAt(1, 1)), 15 + 15 + 1);
    EXPECT_EQ(table->child(15 + 15 + 1), cells->cellAt(1, 1));
    // A figure recorded later is read at once.
    game.homeEvents.push_back(two);
    EXPECT_EQ(cells->cellAt(1, 14)->text(QAccessible::Name), "4");
}

}  // namespace
