#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/records/clock_settings.h"
#include "core/records/game.h"
#include "core/scoring/game_clock.h"
#include "desktop/sound/sound_cues.h"

class QLabel;
class QWidget;

// The game clock on the scoring screen: the time left of the period, shown above the court.
// F5 starts and stops it, + and - give it a second more or less, F7 sets it exactly. It runs
// on a timer of the event loop, so it never holds the screen up; at 0:00 it stops and plays
// the end-of-period cue. Off until the scorer first starts it. Its state goes into the game's
// lineup record at every change, so the recovery copy keeps it.
class CourtClock : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMillis = 100;
    static const QKeySequence& startStopKey();
    static const QKeySequence& setKey();

    using CuePlayer = std::function<void(const SoundCue&)>;
    CourtClock(QWidget* screen, Game& game, const ClockSettings& settings, CuePlayer playCue,
               std::function<void()> changed);

    QLabel* display() const { return display_; }
    const GameClock& clock() const { return clock_; }
    GameClock::Millis now() const;

    void toggle();
    void adjust(int seconds);
    void setExactly();
    // A period step: the full length of the game's new period, stopped. The step itself is
    // the change the screen reports.
    void newPeriod();
    // The event stamp of this moment: tenths left + 1, 0 while the clock is off.
    std::uint16_t stamp() const;
    // Writes the clock's state of this moment into the game's lineup record.
    void sync();
    // What the timer runs every tenth while the clock runs: the time redrawn, and at 0:00
    // the clock stopped with the end-of-period cue.
    void tick();

private:
    void show();
    void changed();
    int periodLength() const;

    Game& game_;
    const ClockSettings& settings_;
    CuePlayer playCue_;
    std::function<void()> changed_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    GameClock clock_;
    QLabel* display_ = nullptr;
    std::optional<bool> styledRunning_;
};
