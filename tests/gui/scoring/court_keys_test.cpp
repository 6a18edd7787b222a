// The scoring screen from the keyboard: what plain keys may do, Escape, the period keys,
// Undo and Redo, the Event dialog's caption and the "Shot From ?" keys.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QToolButton>

#include "core/scoring/shot_zone.h"
#include "desktop/platform/control_id.h"
#include "desktop/widgets/dialog_ids.h"
#include "gui/scoring/court_button.h"
#include "gui/scoring/scoring_ids.h"
#include "support/court_fixture.h"

namespace {

void press(QWidget& target, int key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
}

// Through the desktop's key handling, shortcuts included: the screen must be the active
// window for its shortcuts to act.
void typeShortcut(Court& court, QKeyCombination key) {
    court.show();
    court.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
    QTest::keyClick(&court, key.key(), key.keyboardModifiers());
}

TEST_F(CourtTest, EscapeIsCancelActionAndNeverEndsTheGame) {
    settings.promptForShotLocation = 0;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
        ASSERT_TRUE(court.entry().state().assistPending);
        for (int i = 0; i < 3; ++i) {
            press(court, Qt::Key_Escape);
        }
        EXPECT_FALSE(court.entry().state().anyPrompt());
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
        EXPECT_FALSE(court.stopped());
        EXPECT_EQ(court.result(), 0);
        court.done(1);
    });
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_EQ(game.homeEvents.size(), 1u);
}

// Without Alt only the players' keys act: a stray letter charges no time out and opens no
// Stop Game. The other buttons keep their Alt mnemonics.
TEST_F(CourtTest, PlainKeysOtherThanThePlayersDoNothing) {
    run([&](Court& court) {
        for (const char* key : {"t", "o", "g", "h", "n", "v", "T", "O"}) {
            const QString text = QString::fromLatin1(key);
            press(court, QKeySequence(text)[0].key(), text);
        }
        court.done(1);
    });
    EXPECT_TRUE(game.homeEvents.empty());
    EXPECT_TRUE(game.visitorEvents.empty());
    EXPECT_TRUE(scripted.messages.empty());
    EXPECT_TRUE(scripted.helpRequests.empty());
    EXPECT_EQ(scripted.dialogsRun, QStringList{"Court"});
    EXPECT_EQ(host.changes, 0);

    Court court(nullptr, game, rules, settings, host);
    const struct {
        int id;
        const char* shortcut;
    } buttons[] = {{court_id::kHomeTimeOut, "Alt+T"},
                   {court_id::kVisitorTimeOut, "Alt+O"},
                   {court_id::kStopGame, "Alt+G"},
                   {court_id::kCancelAction, "Alt+N"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(findControl<QPushButton>(&court, b.id)->shortcut().toString(), b.shortcut);
    }
}

// "Help" shows the H of "Edit Home Events" too; two buttons sharing a mnemonic would only
// pass the focus between them, so Alt+H opened neither. It opens the home events, each
// time; Help is F1.
TEST_F(CourtTest, AltHOpensTheHomeEventsEveryTime) {
    const auto closeEditor = [](QDialog& d) {
        d.reject();
        return -1;
    };
    run([&](Court& court) {
        for (int i = 0; i < 2; ++i) {
            scripted.dialogHandlers.push_back(closeEditor);
            const qsizetype before = scripted.dialogsRun.size();
            typeShortcut(court, Qt::ALT | Qt::Key_H);
            EXPECT_GT(scripted.dialogsRun.size(), before);  // at once
        }
        court.done(1);
    });
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "EditEvent", "EditEvent"}));
    EXPECT_TRUE(scripted.helpRequests.empty());
}

TEST_F(CourtTest, PageUpAndPageDownStepThePeriodFromAnywhere) {
    run([&](Court& court) {
        typeShortcut(court, Qt::Key_PageUp);
        typeShortcut(court, Qt::Key_PageUp);
        EXPECT_EQ(game.currentPeriod, 2);
        // Also while a bench list has the focus.
        findControl<QWidget>(&court, court_id::kVisitorBench)->setFocus();
        typeShortcut(court, Qt::Key_PageDown);
        EXPECT_EQ(game.currentPeriod, 1);
        court.done(1);
    });
    EXPECT_EQ(host.changes, 3);
}

// A substitution from the keyboard starts with Tab to a bench list, and Escape leaves the
// focus there. The players' keys still pick the players; the list's text field takes none.
TEST_F(CourtTest, PlayersKeysActWhileABenchListHasTheFocus) {
    const struct {
        int list;
        Qt::Key key;
        const char* text;
    } cases[] = {{court_id::kHomeBench, Qt::Key_2, "2"}, {court_id::kVisitorBench, Qt::Key_A, "a"}};
    QStringList opened;
    QStringList typed;
    run([&](Court& court) {
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        for (const auto& c : cases) {
            auto* list = findControl<QComboBox>(&court, c.list);
            list->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            scripted.dialogHandlers.push_back([&](QDialog& d) {
                opened << d.windowTitle();
                return dialog_id::kCancel;
            });
            QTest::keyClick(QApplication::focusWidget(), c.key, Qt::NoModifier);
            typed << list->lineEdit()->text();
        }
        court.done(1);
    });
    EXPECT_EQ(opened, (QStringList{"Event - 1-H1", "Event - 1-V1"}));
    EXPECT_EQ(typed, (QStringList{"", ""}));
}

// Ctrl with a player's key is his own event whatever question waits: a visiting basket's
// "Assist To?" does not swallow the visiting center's foul.
TEST_F(CourtTest, CtrlAndAPlayersKeyIsHisOwnEventPastTheQuestion) {
    settings.promptForShotLocation = 0;
    QStringList opened;
    run([&](Court& court) {
        pickChoice(event_choice_id::kThreePointer);
        click(court, court_id::kVisitorSlot1);
        ASSERT_TRUE(court.entry().state().assistPending);
        scripted.dialogHandlers.push_back([&](QDialog& d) {
            opened << d.windowTitle();
            d.findChild<QPushButton*>(QString::number(event_choice_id::kDefensiveFoul))->click();
            return -1;
        });
        // From a bench list's field too, which would take Ctrl+C for Copy.
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        findControl<QComboBox>(&court, court_id::kVisitorBench)->lineEdit()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_FALSE(court.entry().state().anyPrompt());
        court.done(1);
    });
    EXPECT_EQ(opened, QStringList{"Event - 3-V3"});
    ASSERT_EQ(game.visitorEvents.size(), 2u);
    EXPECT_EQ(game.visitorEvents[1].type, event_type::kFoul);
    EXPECT_EQ(game.visitorEvents[1].player.name, "V3");
}

TEST_F(CourtTest, UndoAndRedoTakeBackTheLatestEventAndSayWhich) {
    settings.promptForShotLocation = 0;
    game.homeTeam.roster.findBySlot(1)->name = "Devon Castellano";
    game.homeTeam.roster.findBySlot(1)->number = 23;
    QStringList captions;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kVisitorTimeOut);
        typeShortcut(court, Qt::CTRL | Qt::Key_Z);
        captions << court.windowTitle();
        typeShortcut(court, Qt::CTRL | Qt::Key_Z);
        captions << court.windowTitle();
        EXPECT_EQ(game.homeScore, 0);
        typeShortcut(court, Qt::CTRL | Qt::Key_Z);
        captions << court.windowTitle();
        typeShortcut(court, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        captions << court.windowTitle();
        court.done(1);
    });
    EXPECT_EQ(captions,
              (QStringList{"Undone: Time Out, Valley Vipers",
                           "Undone: Two Point Made, 23-Devon Castellano", "Nothing to undo",
                           "Redone: Two Point Made, 23-Devon Castellano"}));
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_TRUE(game.visitorEvents.empty());
    EXPECT_EQ(game.homeScore, 2);
}

// The caption is where the screen asks its questions: "Nothing to redo" or "Redone: ..."
// gives way to the caption of what waits now at the next action of any kind.
TEST_F(CourtTest, AnUndoMessageLastsOnlyUntilTheNextAction) {
    settings.promptForShotLocation = 0;
    const QString title = "Corvane Basketball Hoopsheet";
    struct Step {
        const char* what;
        std::function<void(Court&)> act;
        QString caption;
    };
    const auto closeEditor = [this] {
        scripted.dialogHandlers.push_back([](QDialog& d) {
            d.reject();
            return -1;
        });
    };
    const std::vector<Step> steps = {
        {"a period step",
         [](Court&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); }, title},
        {"event editing",
         [&](Court& court) {
             closeEditor();
             click(court, court_id::kEditVisitorEvents);
         },
         title},
        {"a save from the main menu", [](Court& court) { court.showStateCaption(); }, title},
        {"a bench pick", [](Court& court) { pickBench(court, court_id::kHomeBench, 0); },
         "Select Home Player to be Subtituted or Select Cancel"},
        {"the substitution", [](Court& court) { click(court, court_id::kHomeSlot1); }, title},
        {"a time out", [](Court& court) { click(court, court_id::kHomeTimeOut); }, title},
        {"an event with a question",
         [&](Court& court) {
             pickChoice(event_choice_id::kTwoPointer);
             click(court, court_id::kHomeSlot1);
         },
         "Assist To? (or Select Cancel)"},
    };
    QStringList seen;
    QStringList wanted;
    run([&](Court& court) {
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        for (const Step& step : steps) {
            court.redo();
            ASSERT_EQ(court.windowTitle(), "Nothing to redo") << step.what;
            step.act(court);
            seen << QString::fromLatin1(step.what) + ": " + court.windowTitle();
            wanted << QString::fromLatin1(step.what) + ": " + step.caption;
        }
        court.done(1);
    });
    EXPECT_EQ(seen.join("\n").toStdString(), wanted.join("\n").toStdString());
}

TEST_F(CourtTest, TheEventDialogNamesThePlayer) {
    game.homeTeam.roster.findBySlot(2)->name = "Devon Castellano";
    game.homeTeam.roster.findBySlot(2)->number = 23;
    QString caption;
    run([&](Court& court) {
        scripted.dialogHandlers.push_front([&](QDialog& d) {
            caption = d.windowTitle();
            return dialog_id::kCancel;
        });
        click(court, court_id::kHomeSlot1 + 1);
        court.done(1);
    });
    EXPECT_EQ(caption, "Event - 23-Devon Castellano");
}

// A time out, charged with the mouse or with Alt and its letter, leaves the keyboard on the
// floor: a stray Space afterwards charges no second one.
TEST_F(CourtTest, AStraySpaceAfterATimeOutChargesNoOther) {
    struct Case {
        const char* what;
        int button;
        QKeyCombination shortcut;  // none: the button is clicked with the mouse
        Side side;
    };
    const Case cases[] = {
        {"home, clicked", court_id::kHomeTimeOut, {}, Side::Home},
        {"visitors, clicked", court_id::kVisitorTimeOut, {}, Side::Visitor},
        {"home, Alt+T", court_id::kHomeTimeOut, Qt::ALT | Qt::Key_T, Side::Home},
        {"visitors, Alt+O", court_id::kVisitorTimeOut, Qt::ALT | Qt::Key_O, Side::Visitor},
    };
    for (const Case& c : cases) {
        game = liveGame();
        run([&](Court& court) {
            court.show();
            court.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
            auto* button = findControl<QPushButton>(&court, c.button);
            if (c.shortcut == QKeyCombination()) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::keyClick(&court, c.shortcut.key(), c.shortcut.keyboardModifiers());
                EXPECT_EQ(game.events(c.side).size(), 1u) << c.what;  // at once
            }
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << c.what;
            QTest::keyClick(focus, Qt::Key_Space);
            court.done(1);
        });
        EXPECT_EQ(game.events(c.side).size(), 1u) << c.what;
        EXPECT_TRUE(game.events(otherSide(c.side)).empty()) << c.what;
    }
}

// A key 1-9 puts the spot at the centre of its zone and closes "Shot From ?" as a click
// would; Enter takes the spot under the pointer.
TEST_F(CourtTest, ShotFromKeysPickAZoneOrThePointersSpot) {
    struct Case {
        const char* what;
        int choice;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool three;
    };
    const Case cases[] = {
        {"8 for a two", event_choice_id::kTwoPointer, Qt::Key_8, Qt::NoModifier, false},
        {"keypad 1 for a three", event_choice_id::kThreeMissed, Qt::Key_1, Qt::KeypadModifier,
         true},
        {"keypad 7 without Num Lock", event_choice_id::kTwoMissed, Qt::Key_Home, Qt::KeypadModifier,
         false},
    };
    rules.threePointArc = ThreePointArc::kPro;
    for (const Case& c : cases) {
        game = liveGame();
        run([&](Court& court) {
            pickChoice(c.choice);
            scripted.dialogHandlers.push_back([&](QDialog& d) {
                press(d, c.key, QString(), c.modifiers);
                return -1;
            });
            click(court, court_id::kVisitorSlot1);
            court.done(1);
        });
        ASSERT_EQ(game.visitorEvents.size(), 1u) << c.what;
        const GameEvent& e = game.visitorEvents[0];
        const ShotSpot spot{e.shotX, e.shotY};
        const int keyDigit = c.key == Qt::Key_Home ? 7 : c.key - Qt::Key_0;
        EXPECT_EQ(spot, *shot_zone::spotFor(keyDigit, c.three, ThreePointArc::kPro)) << c.what;
        EXPECT_EQ(shot_zone::isBeyondArc(spot, ThreePointArc::kPro), c.three) << c.what;
        if (keyDigit == 8) {
            EXPECT_LE(spot.y - 3, 10) << "near the basket";  // the basket is at (57, 3)
        }
    }

    game = liveGame();
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        scripted.dialogHandlers.push_back([&](QDialog& d) {
            const QPointF at(TShotFromDialog::toWindow({30, 40}));
            QMouseEvent move(QEvent::MouseMove, at, d.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&d, &move);
            press(d, Qt::Key_Return);
            return -1;
        });
        click(court, court_id::kHomeSlot1);
        court.done(1);
    });
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ((ShotSpot{game.homeEvents[0].shotX, game.homeEvents[0].shotY}), (ShotSpot{30, 40}));
}

// The host hears of every change the screen makes to the game, and of nothing else.
TEST_F(CourtTest, EveryChangeIsReportedOnce) {
    settings.promptForShotLocation = 0;
    std::vector<int> after;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);  // a basket
        after.push_back(host.changes);
        click(court, court_id::kHomeSlot1 + 1);  // its assist
        after.push_back(host.changes);
        click(court, court_id::kHomeTimeOut);
        after.push_back(host.changes);
        pickBench(court, court_id::kVisitorBench, 0);
        click(court, court_id::kVisitorSlot1 + 2);  // a substitution
        after.push_back(host.changes);
        findControl<QToolButton>(&court, court_id::kPeriodUp)->click();
        after.push_back(host.changes);
        click(court, court_id::kEditHomeEvents);
        after.push_back(host.changes);
        court.undo();
        after.push_back(host.changes);
        pickChoice(dialog_id::kCancel);
        click(court, court_id::kVisitorSlot1);  // the Event dialog cancelled: no change
        click(court, court_id::kCancelAction);
        after.push_back(host.changes);
        court.done(1);
    });
    EXPECT_EQ(after, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7}));
}

}  // namespace

// A click on a button acts before the button is drawn raised again: drawing it first (as a
// push button does, at once, before it reports the click) put the court's drawing under it
// ahead of whatever the click opens. The button is drawn raised with the next paint.
TEST_F(CourtTest, AClickActsBeforeTheButtonIsDrawnRaised) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };
    run([&](Court& court) {
        court.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&court));
        auto* button = findControl<CourtButton>(&court, court_id::kHomeTimeOut);
        ASSERT_NE(button, nullptr);
        PaintCounter counter;
        button->installEventFilter(&counter);
        int paintsAtClick = -1;
        QObject::connect(button, &QPushButton::clicked, &court,
                         [&] { paintsAtClick = counter.paints; });
        QTest::mousePress(button, Qt::LeftButton);
        QTRY_VERIFY(counter.paints > 0);  // drawn pressed
        const int pressedPaints = counter.paints;
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(paintsAtClick, pressedPaints);
        EXPECT_EQ(game.homeEvents.size(), 1u);
        EXPECT_FALSE(button->isDown());
        QTRY_VERIFY(counter.paints > pressedPaints);  // and raised after
        court.done(1);
    });
}

// Alt and a button's letter act as the key goes down, not a tenth of a second later as a
// push button's own shortcut does; the button is drawn pressed afterwards, and a mouse click
// meanwhile is still a click.
TEST_F(CourtTest, AnAltMnemonicActsAtOnceAndTheButtonFlashesAfter) {
    run([&](Court& court) {
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
        auto* button = findControl<CourtButton>(&court, court_id::kHomeTimeOut);
        ASSERT_NE(button, nullptr);
        QTest::keyClick(&court, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(game.homeEvents.size(), 1u);
        EXPECT_TRUE(button->flashing());
        EXPECT_FALSE(button->isDown());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(game.homeEvents.size(), 2u);
        QTRY_VERIFY(!button->flashing());
        court.done(1);
    });
    EXPECT_EQ(game.homeEvents.size(), 2u);
}
