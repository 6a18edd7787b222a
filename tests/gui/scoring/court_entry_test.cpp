// Whole scoring sequences on the scoring screen, the dialogs answered by the script.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "core/scoring/entry_caption.h"
#include "desktop/pictures/t_my_static.h"
#include "desktop/widgets/dialog_ids.h"

#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/team_sheet.h"
#include "support/court_fixture.h"

namespace {

bool sameCue(const SoundCue& a, const SoundCue& b) {
    return a.firstSample == b.firstSample && a.lastSample == b.lastSample;
}

int shownScore(Court& court, int id) {
    return court.findChild<TMyStatic*>(QString::number(id))->value();
}

TEST_F(CourtTest, MadeTwoPointerThenAssistClick) {
    QString captionAfterShot;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        pointAt({40, 60});
        click(court, court_id::kHomeSlot1);
        captionAfterShot = court.windowTitle();
        EXPECT_EQ(shownScore(court, court_id::kHomeScore), 2);
        click(court, court_id::kHomeSlot1 + 3);  // slot 4, the first forward
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
    });
    EXPECT_EQ(captionAfterShot, "Assist To? (or Select Cancel)");
    EXPECT_EQ(scripted.dialogsRun,
              (QStringList{"Court", "TEvent", "TShotFromDialog"}));  // the assist asks nothing
    ASSERT_EQ(game.homeEvents.size(), 2u);
    const GameEvent& shot = game.homeEvents[0];
    EXPECT_EQ(shot.player.name, "H1");
    EXPECT_EQ(shot.shotResult, shot_result::kTwoPointMade);
    EXPECT_EQ(shot.shotX, 40);
    EXPECT_EQ(shot.shotY, 60);
    EXPECT_EQ(last(Side::Home).type, event_type::kAssist);
    EXPECT_EQ(last(Side::Home).player.name, "H4");
    EXPECT_TRUE(game.visitorEvents.empty());
    // The Event dialog's click, the choice's cue, the answer's click.
    ASSERT_EQ(cues.size(), 3u);
    for (const SoundCue& cue : cues) {
        EXPECT_TRUE(sameCue(cue, ClickCue));
    }
    // Each recorded event has the home sheet repaint its player rows.
    const QRect rows = team_sheet::playerRowsBand(7);
    EXPECT_EQ(std::count_if(host.bands.begin(), host.bands.end(),
                            [&](const RecordingHost::Band& b) {
                                return b.side == Side::Home && b.band == rows;
                            }),
              2);
    EXPECT_EQ(host.ownerEnabled, 1);
}

TEST_F(CourtTest, MissedThreeIsAnsweredByEitherSidesRebound) {
    struct Case {
        int clicked;
        Side side;
        std::int16_t kind;
        const char* name;
    };
    const Case cases[] = {
        {court_id::kHomeSlot1 + 2, Side::Home, rebound_kind::kDefensive, "H3"},
        {court_id::kVisitorSlot1 + 4, Side::Visitor, rebound_kind::kOffensive, "V5"},
    };
    for (const Case& c : cases) {
        game = liveGame();
        cues.clear();
        QString caption;
        settings.promptForShotLocation = 0;
        run([&](Court& court) {
            pickChoice(event_choice_id::kThreeMissed);
            click(court, court_id::kVisitorSlot1);
            caption = court.windowTitle();
            click(court, c.clicked);
        });
        EXPECT_EQ(caption, "Rebounded By? (or Select Cancel)");
        EXPECT_EQ(game.visitorEvents.front().shotResult, shot_result::kThreePointMissed);
        // Without the shot question the default three-point spot is stored.
        EXPECT_EQ(game.visitorEvents.front().shotX, 57);
        EXPECT_EQ(game.visitorEvents.front().shotY, 77);
        EXPECT_TRUE(sameCue(cues.at(1), MissedShotCue));
        EXPECT_EQ(last(c.side).type, event_type::kRebound);
        EXPECT_EQ(last(c.side).reboundKind, c.kind);
        EXPECT_EQ(last(c.side).player.name, c.name);
    }
}

// Escape or the close box in "Shot From ?" backs out of the whole event: no shot at the
// default spot (where nobody shot, yet on the shot chart), and the question that waited
// before the player's key still waits.
TEST_F(CourtTest, ClosingShotFromRecordsNothing) {
    const std::function<void(QDialog&)> closes[] = {
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](QDialog& d) {
            d.show();  // the close box of a window on screen
            d.close();
        },
    };
    for (const auto& close : closes) {
        game = liveGame();
        host.changes = 0;
        QString caption;
        bool assistWaits = false;
        run([&](Court& court) {
            pickChoice(event_choice_id::kTwoPointer);
            pointAt(QPoint(40, 30));
            click(court, court_id::kHomeSlot1);
            const int changes = host.changes;
            pickChoice(event_choice_id::kThreeMissed);
            scripted.dialogHandlers.push_back([&](QDialog& d) {
                close(d);
                return -1;
            });
            click(court, court_id::kVisitorSlot1);
            caption = court.windowTitle();
            assistWaits = court.entry().state().assistPending;
            EXPECT_EQ(host.changes, changes);
            court.done(1);
        });
        EXPECT_EQ(game.homeEvents.size(), 1u);
        EXPECT_TRUE(game.visitorEvents.empty());
        EXPECT_EQ(caption, "Assist To? (or Select Cancel)");
        EXPECT_TRUE(assistWaits);
    }
}

TEST_F(CourtTest, StealIsAnsweredByALostBall) {
    settings.promptForShotLocation = 0;
    run([&](Court& court) {
        pickChoice(event_choice_id::kSteal);
        click(court, court_id::kHomeSlot1 + 1);
        EXPECT_EQ(court.windowTitle(), "Stolen From? (or Select Cancel)");
        // A home click opens the Event dialog; cancelled, it leaves the question waiting.
        pickChoice(dialog_id::kCancel);
        click(court, court_id::kHomeSlot1 + 1);
        EXPECT_EQ(court.windowTitle(), "Stolen From? (or Select Cancel)");
        click(court, court_id::kVisitorSlot1 + 2);
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
    });
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "TEvent", "TEvent"}));
    ASSERT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ(game.homeEvents[0].type, event_type::kSteal);
    ASSERT_EQ(game.visitorEvents.size(), 1u);
    EXPECT_EQ(last(Side::Visitor).type, event_type::kTurnover);
    EXPECT_EQ(last(Side::Visitor).turnoverKind, turnover_kind::kLostBall);
    EXPECT_EQ(last(Side::Visitor).player.name, "V3");
}

// The screen keeps one Event dialog and runs it for every event: each run must start as a new
// dialog would, whatever the last one left behind (the keyboard on a choice, a choice held
// down), with the caption of the player clicked now.
TEST_F(CourtTest, TheEventDialogStartsAfreshEveryTimeItIsRunAgain) {
    settings.promptForShotLocation = 0;
    struct Run {
        QDialog* dialog = nullptr;
        QString caption;
        QString focus;
        bool anyDown = false;
    };
    std::vector<Run> runs;
    auto look = [&runs](QDialog& d) {
        QWidget* focus = d.focusWidget();
        bool anyDown = false;
        for (QAbstractButton* button : d.findChildren<QAbstractButton*>()) {
            anyDown = anyDown || button->isDown();
        }
        runs.push_back({&d, d.windowTitle(), focus ? focus->objectName() : QString(), anyDown});
    };
    auto leaveBehind = [](QDialog& d, int choiceId) {
        auto* choice = d.findChild<QPushButton*>(QString::number(choiceId));
        choice->setFocus();
        d.findChild<QPushButton*>(QString::number(event_choice_id::kSteal))->setDown(true);
        choice->click();
    };
    run([&](Court& court) {
        for (int slot : {0, 1, 2}) {
            scripted.dialogHandlers.push_back([&](QDialog& d) {
                look(d);
                leaveBehind(d, event_choice_id::kFreeThrow);
                return -1;
            });
            click(court, court_id::kHomeSlot1 + slot);
        }
    });
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(game.homeEvents.size(), 3u);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].dialog, runs[0].dialog);
        EXPECT_EQ(runs[i].caption,
                  QString::fromStdString(entry_caption::eventDialog(game.homeEvents[i].player)));
        EXPECT_EQ(runs[i].focus, QString::number(dialog_id::kCancel));
        EXPECT_FALSE(runs[i].anyDown);
    }
}

// A visiting basket left without an assist, then a home foul through the Event dialog: the
// basket's question is over, so a visiting key opens the Event dialog instead of recording
// an assist, and the caption no longer asks.
TEST_F(CourtTest, AnEventRecordedForEitherSideEndsTheWaitingQuestion) {
    settings.promptForShotLocation = 0;
    QString captionAfterFoul;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kVisitorSlot1);
        pickChoice(event_choice_id::kDefensiveFoul);
        click(court, court_id::kHomeSlot1 + 2);
        captionAfterFoul = court.windowTitle();
        pickChoice(event_choice_id::kOffensiveRebound);
        click(court, court_id::kVisitorSlot1 + 1);
    });
    EXPECT_EQ(captionAfterFoul, "Corvane Basketball Hoopsheet");
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "TEvent", "TEvent", "TEvent"}));
    ASSERT_EQ(game.visitorEvents.size(), 2u);
    EXPECT_EQ(last(Side::Visitor).type, event_type::kRebound);
    EXPECT_EQ(last(Side::Visitor).player.name, "V2");
    EXPECT_EQ(last(Side::Home).type, event_type::kFoul);
    EXPECT_NE(game.visitorEvents[0].type, event_type::kAssist);
}

// A scorer on the keyboard picks the bench player from the list, then the player going out by
// his key; the list's text field must not keep the key.
TEST_F(CourtTest, AfterABenchPickThePlayerGoingOutIsPickedByHisKey) {
    run([&](Court& court) {
        court.show();
        auto* list = court.findChild<QComboBox*>(QString::number(court_id::kVisitorBench));
        list->setFocus();
        pickBench(court, court_id::kVisitorBench, 1);
        QWidget* focus = court.focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
        QCoreApplication::sendEvent(focus, &c);
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
        court.done(1);
    });
    EXPECT_EQ(game.visitorTeam.roster.findBySlot(3)->name, "V7");
}

TEST_F(CourtTest, SubstitutionFromTheBenchList) {
    QStringList benchAfter;
    run([&](Court& court) {
        auto* list = court.findChild<QComboBox*>(QString::number(court_id::kHomeBench));
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), " 6-H6");
        pickBench(court, court_id::kHomeBench, 1);
        EXPECT_EQ(court.windowTitle(), "Select Home Player to be Subtituted or Select Cancel");
        ASSERT_EQ(court.entry().pendingPrompts().size(), 1u);
        // A visiting click still opens the Event dialog; cancel it.
        click(court, court_id::kVisitorSlot1);
        click(court, court_id::kHomeSlot1 + 2);
        for (int i = 0; i < list->count(); ++i) {
            benchAfter << list->itemText(i);
        }
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
        EXPECT_EQ(list->currentIndex(), -1);
    });
    EXPECT_EQ(game.homeTeam.roster.findBySlot(3)->name, "H7");
    EXPECT_EQ(game.homeTeam.roster.findByName("H7")->position, position::kCenter);
    EXPECT_EQ(benchAfter, (QStringList{" 3-H3", " 6-H6"}));
    // H7 now plays center: his sheet row shows the new position letter.
    const QPoint positionLetter(12, team_sheet::Layout::standard().rowTop(6) + 12);
    EXPECT_TRUE(std::any_of(host.bands.begin(), host.bands.end(), [&](const auto& b) {
        return b.side == Side::Home && b.band.contains(positionLetter);
    }));
    EXPECT_TRUE(game.homeEvents.empty());
    EXPECT_TRUE(sameCue(cues.at(0), StoppageCue));
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "TEvent"}));
}

TEST_F(CourtTest, CancelActionAndRightClickDropTheQuestions) {
    settings.promptForShotLocation = 0;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&court, &right);
        EXPECT_FALSE(court.entry().state().anyPrompt());
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
        // The next home click is a new event, not an assist.
        pickChoice(dialog_id::kCancel);
        click(court, court_id::kHomeSlot1 + 1);

        pickBench(court, court_id::kVisitorBench, 0);
        pickChoice(event_choice_id::kThreeMissed);
        click(court, court_id::kHomeSlot1);
        click(court, court_id::kCancelAction);
        EXPECT_FALSE(court.entry().state().anyPrompt());
        EXPECT_EQ(
            court.findChild<QComboBox*>(QString::number(court_id::kVisitorBench))->currentIndex(),
            -1);
    });
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "TEvent", "TEvent", "TEvent"}));
    EXPECT_EQ(game.homeEvents.size(), 2u);
    EXPECT_TRUE(game.visitorEvents.empty());
}

// Nobody assists his own basket: the shooter's click is refused with its cue and records
// nothing, and the question waits for a teammate. He may still rebound his own miss.
TEST_F(CourtTest, TheShooterIsNoAnswerToAssistTo) {
    settings.promptForShotLocation = 0;
    QString caption;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
        cues.clear();
        click(court, court_id::kHomeSlot1);
        caption = court.windowTitle();
        EXPECT_TRUE(court.entry().state().assistPending);
        EXPECT_EQ(game.homeEvents.size(), 1u);
        ASSERT_EQ(cues.size(), 1u);
        EXPECT_TRUE(sameCue(cues[0], RefusedCue));
        click(court, court_id::kHomeSlot1 + 1);
        pickChoice(event_choice_id::kTwoMissed);
        click(court, court_id::kHomeSlot1 + 2);
        click(court, court_id::kHomeSlot1 + 2);
    });
    EXPECT_EQ(caption, "Assist To? (or Select Cancel)");
    ASSERT_EQ(game.homeEvents.size(), 4u);
    EXPECT_EQ(game.homeEvents[1].type, event_type::kAssist);
    EXPECT_EQ(game.homeEvents[1].player.name, "H2");
    EXPECT_EQ(game.homeEvents[3].type, event_type::kRebound);
    EXPECT_EQ(game.homeEvents[3].player.name, "H3");
}

// While "Assist To?" waits, the scoring team's next event is often a defensive foul: a
// right-click on the player opens his Event dialog instead of recording an assist, and the
// foul ends the question. A cancelled dialog leaves the question waiting.
TEST_F(CourtTest, ARightClickOnAPlayerIsHisOwnEventPastTheQuestion) {
    settings.promptForShotLocation = 0;
    const auto rightClick = [](Court& court, int id) {
        auto* button = court.findChild<QPushButton*>(QString::number(id));
        QTest::mouseClick(button, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    };
    QString dialogCaption;
    bool waitsAfterCancel = false;
    run([&](Court& court) {
        pickChoice(event_choice_id::kTwoPointer);
        click(court, court_id::kHomeSlot1);
        pickChoice(dialog_id::kCancel);
        rightClick(court, court_id::kHomeSlot1 + 1);
        waitsAfterCancel = court.entry().state().assistPending;
        scripted.dialogHandlers.push_back([&](QDialog& d) {
            dialogCaption = d.windowTitle();
            d.findChild<QPushButton*>(QString::number(event_choice_id::kDefensiveFoul))->click();
            return -1;
        });
        rightClick(court, court_id::kHomeSlot1 + 1);
        EXPECT_FALSE(court.entry().state().anyPrompt());
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
    });
    EXPECT_TRUE(waitsAfterCancel);
    EXPECT_EQ(dialogCaption, "Event - 2-H2");
    ASSERT_EQ(game.homeEvents.size(), 2u);
    EXPECT_EQ(game.homeEvents[1].type, event_type::kFoul);
    EXPECT_EQ(game.homeEvents[1].player.name, "H2");
}

// A right click cancels wherever it lands but on a player, on a control as on the court; the
// bench lists' text fields offer no editing menu instead.
TEST_F(CourtTest, ARightClickOnAnyControlIsCancelAction) {
    struct Target {
        const char* what;
        std::function<QWidget*(Court&)> find;
    };
    const auto bench = [](int listId) {
        return [listId](Court& court) {
            return static_cast<QWidget*>(
                court.findChild<QComboBox*>(QString::number(listId))->lineEdit());
        };
    };
    // A player button is left out: a right-click there is the player's own event.
    const Target targets[] = {
        {"the home bench's field", bench(court_id::kHomeBench)},
        {"the visiting bench's field", bench(court_id::kVisitorBench)},
        {"the home score",
         [](Court& court) {
             return court.findChild<TMyStatic*>(QString::number(court_id::kHomeScore));
         }},
        {"the period title",
         [](Court& court) {
             return court.findChild<QLabel*>(QString::number(court_id::kPeriodTitle));
         }},
    };
    settings.promptForShotLocation = 0;
    for (const Target& t : targets) {
        game = liveGame();
        run([&](Court& court) {
            pickChoice(event_choice_id::kTwoPointer);
            click(court, court_id::kHomeSlot1);  // a made two: "Assist To" waits
            pickBench(court, court_id::kVisitorBench, 0);
            ASSERT_TRUE(court.entry().state().anyPrompt()) << t.what;
            QWidget* target = t.find(court);
            ASSERT_NE(target, nullptr) << t.what;
            QMouseEvent right(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3),
                              Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            target->setFocus(Qt::MouseFocusReason);  // as the desktop does before the press
            QCoreApplication::sendEvent(target, &right);
            EXPECT_FALSE(court.entry().state().anyPrompt()) << t.what;
            // The players' keys go to the floor, not into a bench list's text.
            EXPECT_NE(court.focusWidget(), nullptr) << t.what;
            EXPECT_EQ(qobject_cast<QComboBox*>(court.focusWidget()), nullptr) << t.what;
            EXPECT_EQ(qobject_cast<QLineEdit*>(court.focusWidget()), nullptr) << t.what;
            EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet") << t.what;
            EXPECT_EQ(court.findChild<QComboBox*>(QString::number(court_id::kVisitorBench))
                          ->currentIndex(),
                      -1)
                << t.what;
        });
        EXPECT_EQ(game.homeEvents.size(), 1u) << t.what;
    }
    Court court(nullptr, game, rules, settings, host);
    for (int listId : {court_id::kHomeBench, court_id::kVisitorBench}) {
        EXPECT_EQ(
            court.findChild<QComboBox*>(QString::number(listId))->lineEdit()->contextMenuPolicy(),
            Qt::PreventContextMenu);
    }
}

TEST_F(CourtTest, TimeOutIsRefusedWhenNoneRemain) {
    rules.timeOutsPerPeriod = 1;
    run([&](Court& court) {
        click(court, court_id::kVisitorTimeOut);
        click(court, court_id::kVisitorTimeOut);
    });
    ASSERT_EQ(game.visitorEvents.size(), 1u);
    EXPECT_EQ(last(Side::Visitor).type, event_type::kTimeOut);
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text, "No Time Outs Remaining!");
    EXPECT_EQ(scripted.messages[0].caption, "No Time Outs");
    EXPECT_EQ(scripted.messages[0].icon, MessageIcon::Stop);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_TRUE(sameCue(cues[0], StoppageCue));
}

struct PeriodShown {
    QString title;
    QStringList numbers;
    int checked;
};

PeriodShown periodShown(Court& court) {
    PeriodShown s{
        court.findChild<QLabel*>(QString::number(court_id::kPeriodTitle))->text(), {}, -1};
    for (int i = 0; i < court_id::kPeriodRadios; ++i) {
        s.numbers
            << court.findChild<QLabel*>(QString::number(court_id::kPeriodNumber1 + i))->text();
        if (court.findChild<QRadioButton*>(QString::number(court_id::kPeriodRadio1 + i))
                ->isChecked()) {
            s.checked = i;
        }
    }
    return s;
}

TEST_F(CourtTest, PeriodArrowsStepIntoOvertime) {
    struct Step {
        bool up;
        int period;
        const char* title;
        int checked;
    };
    struct Scheme {
        bool halves;
        QStringList regulationNumbers;
        std::vector<Step> steps;
    };
    const Scheme schemes[] = {
        {false,
         {"1", "2", "3", "4"},
         {{true, 1, "Quarter", 1},
          {true, 2, "Quarter", 2},
          {true, 3, "Quarter", 3},
          {true, 4, "Overtime", 0},
          {true, 5, "Overtime", 1},
          {true, 6, "Overtime", 2},
          {true, 7, "Overtime", 3},
          {true, 8, "Overtime 5", -1},
          {false, 7, "Overtime", 3}}},
        {true,
         {"1", " ", "2", " "},
         {{false, 0, "Half", 0},
          {true, 2, "Half", 2},
          {true, 4, "Overtime", 0},
          {false, 2, "Half", 2},
          {false, 0, "Half", 0}}},
    };
    for (const Scheme& scheme : schemes) {
        game = liveGame(scheme.halves);
        host.bands.clear();
        run([&](Court& court) {
            const PeriodShown first = periodShown(court);
            EXPECT_EQ(first.title, scheme.halves ? "Half" : "Quarter");
            EXPECT_EQ(first.numbers, scheme.regulationNumbers);
            EXPECT_EQ(first.checked, 0);
            for (const Step& step : scheme.steps) {
                court
                    .findChild<QToolButton*>(
                        QString::number(step.up ? court_id::kPeriodUp : court_id::kPeriodDown))
                    ->click();
                const PeriodShown shown = periodShown(court);
                EXPECT_EQ(game.currentPeriod, step.period);
                EXPECT_EQ(shown.title, step.title) << step.period;
                EXPECT_EQ(shown.checked, step.checked) << step.period;
            }
        });
        // Every period change has both sheets repaint their period area.
        const QRect band = team_sheet::periodBand(7);
        EXPECT_EQ(std::count_if(host.bands.begin(), host.bands.end(),
                                [&](const RecordingHost::Band& b) { return b.band == band; }),
                  2 * static_cast<long>(scheme.steps.size() + 1));
    }
}

}  // namespace

namespace {

TEST_F(CourtTest, FreeThrowsNeverAskWhereTheyWereTakenFrom) {
    run([&](Court& court) {
        pickChoice(event_choice_id::kFreeThrow);
        click(court, court_id::kHomeSlot1);
        pickChoice(event_choice_id::kFreeThrowMissed);
        click(court, court_id::kVisitorSlot1);
        EXPECT_EQ(court.windowTitle(), "Corvane Basketball Hoopsheet");
    });
    EXPECT_EQ(scripted.dialogsRun, (QStringList{"Court", "TEvent", "TEvent"}));
    EXPECT_TRUE(sameCue(cues.at(3), MissedShotCue));
    EXPECT_EQ(game.homeScore, 1);
}

// Add Player and Modify Player refill the bench lists while a substitution may be started:
// the player picked stays picked, so the floor click the screen still asks for brings him in.
TEST_F(CourtTest, ASubstitutionStartedBeforeTheRosterChangedStillGoesThrough) {
    struct Case {
        const char* what;
        std::function<void(Game&)> change;
        const char* comesIn;
    };
    const Case cases[] = {
        {"a player added to the same side",
         [](Game& g) {
             Player added;
             added.name = "V8";
             added.number = 8;
             g.visitorTeam.roster.append(added);
         },
         "V7"},
        {"a player added to the other side",
         [](Game& g) {
             Player added;
             added.name = "H8";
             g.homeTeam.roster.append(added);
         },
         "V7"},
        {"the picked player renamed",
         [](Game& g) { g.visitorTeam.roster.findByName("V7")->name = "V7 Renamed"; }, "V7 Renamed"},
    };
    for (const Case& c : cases) {
        game = liveGame();
        scripted.dialogsRun.clear();
        run([&](Court& court) {
            pickBench(court, court_id::kVisitorBench, 1);
            c.change(game);
            court.refreshPlayers();
            click(court, court_id::kVisitorSlot1);
            EXPECT_FALSE(court.entry().state().visitorSubPending) << c.what;
            court.done(1);
        });
        EXPECT_EQ(game.visitorTeam.roster.findBySlot(1)->name.str(), c.comesIn) << c.what;
        EXPECT_EQ(scripted.dialogsRun, QStringList{"Court"}) << c.what;  // no Event dialog
    }
}

TEST_F(CourtTest, MainWindowRefreshesPlayersAndPeriod) {
    run([&](Court& court) {
        Player added;
        added.name = "V8";
        added.number = 8;
        game.visitorTeam.roster.append(added);
        court.refreshPlayers();
        auto* list = court.findChild<QComboBox*>(QString::number(court_id::kVisitorBench));
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(2), " 8-V8");
        // League Options switched the game to halves in its second quarter.
        game.usesHalves = 1;
        game.currentPeriod = 2;
        court.refreshPeriodDisplay();
        const PeriodShown shown = periodShown(court);
        EXPECT_EQ(shown.title, "Half");
        EXPECT_EQ(shown.checked, 2);
        court.done(1);
    });
}

}  // namespace
