// The game clock on the scoring screen: off until started, its keys, the period step, setting
// it exactly, and the stop at 0:00.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui/scoring/court_clock.h"
#include "support/court_fixture.h"

namespace {

// Through the desktop's key handling: the screen must be the active window for its keys.
void typeKey(Court& court, Qt::Key key) {
    court.show();
    court.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
    QTest::keyClick(&court, key);
}

// Answers the Set Clock dialog with a typed time, through its own OK.
ScriptedPlatform::DialogHandler typeTime(const QString& time) {
    return [time](QDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(time);
        dialog.accept();
        return dialog.result();
    };
}

constexpr int kQuarter = ClockSettings::kDefaultQuarterMinutes * game_clock::kTenthsPerMinute;

TEST_F(CourtTest, TheClockIsOffUntilStartedAndAStrayKeyDoesNotStartIt) {
    run([&](Court& court) {
        EXPECT_EQ(court.gameClock().display()->text(), "F5: clock");
        typeKey(court, Qt::Key_Plus);
        typeKey(court, Qt::Key_Minus);
        EXPECT_FALSE(court.gameClock().clock().known());
        EXPECT_EQ(host.changes, 0);
        court.done(1);
    });
    EXPECT_FALSE(game.lineups.clock.known);
}

TEST_F(CourtTest, F5StartsAndStopsTheClockAndEachChangeIsKept) {
    run([&](Court& court) {
        typeKey(court, Qt::Key_F5);
        EXPECT_TRUE(court.gameClock().clock().running());
        EXPECT_TRUE(game.lineups.clock.running);
        QTest::qWait(350);
        typeKey(court, Qt::Key_F5);
        const int left = court.gameClock().clock().remainingTenths(court.gameClock().now());
        EXPECT_LT(left, kQuarter - 2);
        EXPECT_FALSE(game.lineups.clock.running);
        EXPECT_EQ(game.lineups.clock.remainingTenths, left);
        typeKey(court, Qt::Key_Plus);
        EXPECT_EQ(game.lineups.clock.remainingTenths, std::min(kQuarter, left + 10));
        court.done(1);
    });
    EXPECT_EQ(host.changes, 3);
}

TEST_F(CourtTest, APeriodStepSetsTheFullLengthOfTheNewPeriod) {
    game.currentPeriod = 3;
    run([&](Court& court) {
        scripted.dialogHandlers.push_back(typeTime("1:05"));
        typeKey(court, Qt::Key_F7);
        EXPECT_EQ(game.lineups.clock.remainingTenths, 650);
        typeKey(court, Qt::Key_F5);
        typeKey(court, Qt::Key_PageUp);  // into overtime
        EXPECT_FALSE(court.gameClock().clock().running());
        EXPECT_EQ(game.lineups.clock.remainingTenths,
                  ClockSettings::kDefaultOvertimeMinutes * game_clock::kTenthsPerMinute);
        EXPECT_EQ(court.gameClock().display()->text(), "4:00");
        court.done(1);
    });
}

TEST_F(CourtTest, ATimeThatIsNoTimeIsRefusedAndTheClockStaysAsItWas) {
    run([&](Court& court) {
        scripted.dialogHandlers.push_back([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(QStringLiteral("9:75"));
            dialog.accept();
            return dialog.result();
        });
        typeKey(court, Qt::Key_F7);
        EXPECT_FALSE(court.gameClock().clock().known());
        court.done(1);
    });
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_TRUE(scripted.messages[0].text.startsWith("Type the time left"));
}

TEST_F(CourtTest, AtZeroTheClockStopsOnceWithTheEndOfPeriodCue) {
    run([&](Court& court) {
        court.setCuePlayer([&](const SoundCue& cue) { cues.push_back(cue); });
        scripted.dialogHandlers.push_back(typeTime("0.3"));
        typeKey(court, Qt::Key_F7);
        typeKey(court, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !court.gameClock().clock().running(); }, 2000));
        QTest::qWait(250);
        EXPECT_EQ(court.gameClock().display()->text(), "0.0");
        court.done(1);
    });
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].firstSample, StoppageCue.firstSample);
    EXPECT_EQ(game.lineups.clock.remainingTenths, 0);
    EXPECT_FALSE(game.lineups.clock.running);
}

}  // namespace
