// Event editing from the scoring screen: the dialog works on the side's own event list and the
// screen recomputes and repaints when it closes.
#include <QComboBox>
#include <QKeyEvent>

#include "core/scoring/rules_engine.h"
#include "core/scoring/shot_zone.h"
#include "desktop/pictures/t_my_static.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/dialog_result.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/scoring_ids.h"
#include "support/court_fixture.h"
#include "support/dialog_driver.h"

namespace {

namespace id = edit_event_id;
using dialog_driver::choices;
using dialog_driver::choose;
using dialog_driver::chosen;

QString current(QDialog& d, int listId) {
    return findControl<QComboBox>(&d, listId)->currentText();
}

// The five lists' selections: event, player, type, sub type, period.
std::vector<int> selections(QDialog& d) {
    std::vector<int> s;
    for (int listId : {id::kEvent, id::kPlayer, id::kType, id::kSubType, id::kPeriod}) {
        s.push_back(chosen(d, listId));
    }
    return s;
}

class EditEventTest : public CourtTest {
protected:
    EditEventTest() {
        GameEvent shot = eventOf(2, event_type::kShot, shot_result::kTwoPointMade, 0);
        shot.shotX = 30;
        shot.shotY = 44;
        game.addEvent(Side::Home, shot);
        game.addEvent(Side::Home, eventOf(1, event_type::kFoul, foul_kind::kDefensive, 1));
    }
    GameEvent eventOf(int player, std::int16_t type, std::int16_t kind, std::int16_t period,
                      Side side = Side::Home) const {
        GameEvent e;
        e.player = game.team(side).roster.players[static_cast<std::size_t>(player)];
        e.type = type;
        setEventKind(e, kind);
        e.period = period;
        return e;
    }

    // Opens event editing for side on the scoring screen; steps work the dialog, which its own
    // buttons close. The screen's scores as shown afterwards are kept.
    void editOnScreen(Side side, std::function<void(QDialog&)> steps) {
        run([&](Court& court) {
            scripted.dialogHandlers.push_back([steps](QDialog& d) {
                steps(d);
                return -1;
            });
            click(court,
                  side == Side::Home ? court_id::kEditHomeEvents : court_id::kEditVisitorEvents);
            for (Side s : {Side::Home, Side::Visitor}) {
                shown[s == Side::Home ? 0 : 1] =
                    court
                        .findChild<TMyStatic*>(QString::number(
                            s == Side::Home ? court_id::kHomeScore : court_id::kVisitorScore))
                        ->value();
            }
            court.done(1);
        });
    }
    static void press(QDialog& d, int buttonId) { dialog_driver::click(d, buttonId); }

    std::array<int, 2> shown{};
};

TEST_F(EditEventTest, OpeningShowsTheLastEvent) {
    QStringList events;
    QString caption;
    std::vector<int> selected;
    QStringList subTypes;
    editOnScreen(Side::Home, [&](QDialog& d) {
        caption = d.windowTitle();
        events = choices(d, id::kEvent);
        selected = selections(d);
        subTypes = choices(d, id::kSubType);
        EXPECT_EQ(choices(d, id::kPlayer).first(), "1 - H1");
        EXPECT_EQ(choices(d, id::kType).size(), 12);
        EXPECT_EQ(current(d, id::kType), "Foul");
        EXPECT_EQ(current(d, id::kPeriod), "2nd");
        press(d, dialog_id::kCancel);
    });
    EXPECT_EQ(caption, "Select an Event to Edit or Delete");
    EXPECT_EQ(events, (QStringList{"1st  3 - H3, Shot, Two Point Made",
                                   "2nd  2 - H2, Foul, Defensive Foul"}));
    EXPECT_EQ(selected, (std::vector<int>{1, 1, event_type::kFoul, foul_kind::kDefensive, 1}));
    EXPECT_EQ(subTypes,
              (QStringList{"No Foul", "Offensive Foul", "Defensive Foul", "Loose Ball Foul"}));
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "EditEvent"}));
}

TEST_F(EditEventTest, TwoMadeBecomesThreeMadeKeepingTheSpotWhenTheAnswerIsNo) {
    std::vector<int> afterUpdate;
    QStringList linesAfter;
    scripted.messageAnswers.push_back(dialog_result::kNo);
    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kEvent, 0);
        choose(d, id::kSubType, shot_result::kThreePointMade);
        press(d, id::kUpdate);
        afterUpdate = selections(d);
        linesAfter = choices(d, id::kEvent);
        press(d, dialog_id::kOk);
    });
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text, "Do you want to update the shot point?");
    EXPECT_EQ(scripted.messages[0].caption, "Update Shot Point?");
    EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(afterUpdate, (std::vector<int>(5, -1)));  // every list cleared
    EXPECT_EQ(linesAfter.first(), "1st  3 - H3, Shot, Three Point Made");
    const GameEvent& shot = game.homeEvents[0];
    EXPECT_EQ(shot.shotResult, shot_result::kThreePointMade);
    EXPECT_EQ(shot.shotX, 30);
    EXPECT_EQ(shot.shotY, 44);
    EXPECT_EQ(shown[0], 3);  // the score rose by one when the dialog closed
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "EditEvent"}));
}

TEST_F(EditEventTest, YesShowsTheShotDialogAtTheStoredPoint) {
    QPoint startedAt;
    scripted.messageAnswers.push_back(dialog_result::kYes);
    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kEvent, 0);
        scripted.dialogHandlers.push_back([&](QDialog& shotDialog) {
            startedAt = static_cast<TShotFromDialog&>(shotDialog).currentPoint();
            const QPointF at(TShotFromDialog::toWindow({80, 120}));
            QMouseEvent click(QEvent::MouseButtonPress, at, shotDialog.mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&shotDialog, &click);
            return -1;
        });
        press(d, id::kUpdate);
        press(d, dialog_id::kOk);
    });
    EXPECT_EQ(startedAt, QPoint(30, 44));
    EXPECT_EQ(game.homeEvents[0].shotX, 80);
    EXPECT_EQ(game.homeEvents[0].shotY, 120);
}

// The zone keys of "Shot From ?" place a corrected three beyond the arc, as they do when the
// three is first recorded, and a two inside it.
TEST_F(EditEventTest, ZoneKeysPlaceACorrectedShotOnItsSideOfTheArc) {
    struct Case {
        std::int16_t result;
        bool three;
    };
    const Case cases[] = {
        {shot_result::kThreePointMade, true},
        {shot_result::kThreePointMissed, true},
        {shot_result::kTwoPointMissed, false},
    };
    rules.threePointArc = ThreePointArc::kPro;
    for (const Case& c : cases) {
        game.homeEvents[0].shotResult = shot_result::kTwoPointMade;
        scripted.messageAnswers.push_back(dialog_result::kYes);
        editOnScreen(Side::Home, [&](QDialog& d) {
            choose(d, id::kEvent, 0);
            choose(d, id::kSubType, c.result);
            scripted.dialogHandlers.push_back([](QDialog& shotDialog) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
                QCoreApplication::sendEvent(&shotDialog, &key);
                return -1;
            });
            press(d, id::kUpdate);
            press(d, dialog_id::kOk);
        });
        const GameEvent& shot = game.homeEvents[0];
        ASSERT_EQ(shot.shotResult, c.result);
        const ShotSpot spot{shot.shotX, shot.shotY};
        EXPECT_EQ(spot, *shot_zone::spotFor(8, c.three, rules.threePointArc)) << c.result;
        EXPECT_EQ(shot_zone::isBeyondArc(spot, rules.threePointArc), c.three) << c.result;
    }
}

TEST_F(EditEventTest, LooseBallFoulIsSetHereAndStillCountsAsAPersonalFoul) {
    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kSubType, foul_kind::kLooseBall);
        press(d, id::kUpdate);
        press(d, dialog_id::kOk);
    });
    EXPECT_EQ(game.homeEvents[1].foulKind, foul_kind::kLooseBall);
    EXPECT_EQ(rules_engine::personalFouls(game, Side::Home, "H2"), 1);
    game.currentPeriod = 1;
    EXPECT_EQ(rules_engine::teamFouls(game, rules, Side::Home), 1);
    EXPECT_TRUE(scripted.messages.empty());  // a foul has no shot point
}

TEST_F(EditEventTest, TimeOutClearsThePlayerAndIsListedShort) {
    QStringList subTypes;
    QStringList lines;
    for (Side side : {Side::Home, Side::Visitor}) {
        game = liveGame();
        game.addEvent(side, eventOf(4, event_type::kRebound, rebound_kind::kDefensive, 2, side));
        editOnScreen(side, [&](QDialog& d) {
            choose(d, id::kType, event_type::kTimeOut);
            subTypes = choices(d, id::kSubType);
            press(d, id::kUpdate);
            lines = choices(d, id::kEvent);
            press(d, dialog_id::kCancel);
        });
        EXPECT_TRUE(subTypes.isEmpty());
        EXPECT_EQ(lines, QStringList{"3rd - Time Out"});
        const GameEvent& e = game.events(side).back();
        EXPECT_EQ(e.type, event_type::kTimeOut);
        EXPECT_EQ(e.player.name, "");
        EXPECT_EQ(e.player.number, 0);
        EXPECT_EQ(e.reboundKind, 0);
    }
}

TEST_F(EditEventTest, JumpBallsAndTheOtherKindlessTypesAreListedShort) {
    game.addEvent(Side::Visitor, eventOf(2, event_type::kJumpBall, 0, 0, Side::Visitor));
    game.addEvent(Side::Visitor, eventOf(0, event_type::kSteal, 0, 4, Side::Visitor));
    QStringList lines;
    editOnScreen(Side::Visitor, [&](QDialog& d) {
        lines = choices(d, id::kEvent);
        EXPECT_TRUE(choices(d, id::kSubType).isEmpty());
        press(d, dialog_id::kCancel);
    });
    EXPECT_EQ(lines, (QStringList{"1st  3 - V3, Jump Ball", "OT1  1 - V1, Steal"}));
}

TEST_F(EditEventTest, DeletingASidesOnlyEventEmptiesTheListAndLowersTheScore) {
    game.addEvent(Side::Visitor,
                  eventOf(0, event_type::kShot, shot_result::kFreeThrowMade, 0, Side::Visitor));
    QStringList lines;
    std::vector<int> afterDelete;
    editOnScreen(Side::Visitor, [&](QDialog& d) {
        press(d, id::kDelete);
        lines = choices(d, id::kEvent);
        afterDelete = selections(d);
        press(d, id::kDelete);  // nothing is selected now: nothing happens
        press(d, dialog_id::kOk);
    });
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(afterDelete, (std::vector<int>(5, -1)));
    EXPECT_TRUE(game.visitorEvents.empty());
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(game.homeEvents.size(), 2u);
}

TEST_F(EditEventTest, OkAppliesTheShownValuesCancelKeepsAnUpdate) {
    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kPlayer, 6);
        choose(d, id::kPeriod, 4);
        press(d, dialog_id::kOk);  // no Update first
    });
    EXPECT_EQ(game.homeEvents[1].player.name, "H7");
    EXPECT_EQ(game.homeEvents[1].period, 4);
    EXPECT_EQ(game.homeEvents[1].foulKind, foul_kind::kDefensive);

    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kEvent, 0);
        choose(d, id::kPlayer, 4);
        press(d, id::kUpdate);
        press(d, dialog_id::kCancel);
    });
    EXPECT_EQ(game.homeEvents[0].player.name, "H5");  // Cancel undoes nothing
    EXPECT_EQ(game.homeEvents[1].player.name, "H7");
}

TEST_F(EditEventTest, ANewTypeOffersItsKindsWithNoneChosenAndNoEventIsDroppedOnClosing) {
    QStringList subTypes;
    int subTypeChosen = 0;
    editOnScreen(Side::Home, [&](QDialog& d) {
        choose(d, id::kType, event_type::kTurnover);
        subTypes = choices(d, id::kSubType);
        subTypeChosen = chosen(d, id::kSubType);
        choose(d, id::kEvent, 0);
        choose(d, id::kType, event_type::kNoEvent);
        press(d, id::kUpdate);
        EXPECT_EQ(choices(d, id::kEvent).size(), 2);  // marked, still listed until closing
        d.reject();                                   // the close box or Escape
    });
    EXPECT_EQ(subTypes.size(), 12);
    EXPECT_EQ(subTypes.last(), "Other Turnover");
    EXPECT_EQ(subTypeChosen, -1);
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ(game.homeEvents[0].type, event_type::kFoul);
    EXPECT_EQ(shown[0], 0);
}

TEST_F(EditEventTest, AGameInHalvesListsHalfNames) {
    game = liveGame(true);
    game.addEvent(Side::Home, eventOf(0, event_type::kAssist, 0, 3));
    QStringList periods;
    editOnScreen(Side::Home, [&](QDialog& d) {
        periods = choices(d, id::kPeriod);
        EXPECT_EQ(current(d, id::kPeriod), "2nd");
        press(d, dialog_id::kCancel);
    });
    EXPECT_EQ(periods, (QStringList{"1st", "1st", "2nd", "2nd", "OT1", "OT2", "OT3", "OT4", "OT5",
                                    "OT6", "OT7", "OT8", "OT9", "OT"}));
}

TEST_F(EditEventTest, EveryChangeReportsTheGameChangedAtOnce) {
    int changes = 0;
    EditEvent dialog(nullptr, game, Side::Home, rules, host.shotPosition, [&] { ++changes; });
    scripted.dialogHandlers.push_back([&](QDialog& d) {
        choose(d, id::kEvent, 0);
        press(d, id::kDelete);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(game.homeEvents.size(), 1u);  // at once, not on closing
        choose(d, id::kEvent, 0);
        choose(d, id::kPeriod, 2);
        press(d, id::kUpdate);
        EXPECT_EQ(changes, 2);
        press(d, dialog_id::kCancel);
        return -1;
    });
    EXPECT_EQ(dialog.execute(), dialog_result::kCancel);
    EXPECT_EQ(game.homeEvents[0].period, 2);
}

}  // namespace
