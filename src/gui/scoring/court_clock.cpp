#include "gui/scoring/court_clock.h"

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QWidget>

#include "core/records/period.h"
#include "desktop/platform/dialog_result.h"
#include "gui/scoring/clock_set_dialog.h"

namespace {

const char* const kOffHint = QT_TRANSLATE_NOOP("CourtClock", "F5: clock");
// A scoreboard's lamps on a dark plate, readable over the court picture in any theme: amber
// while the clock runs, white while it stands.
const char* const kRunningStyle =
    "QLabel { background: rgba(0, 0, 0, 170); color: #ffd54a; border-radius: 3px;"
    " font-weight: bold; }";
const char* const kStoppedStyle =
    "QLabel { background: rgba(0, 0, 0, 170); color: #f0f0f0; border-radius: 3px;"
    " font-weight: bold; }";
constexpr int kSecondsPerStep = 1;

}  // namespace

const QKeySequence& CourtClock::startStopKey() {
    static const QKeySequence key(Qt::Key_F5);
    return key;
}

const QKeySequence& CourtClock::setKey() {
    static const QKeySequence key(Qt::Key_F7);
    return key;
}

CourtClock::CourtClock(QWidget* screen, Game& game, const ClockSettings& settings,
                       CuePlayer playCue, std::function<void()> changed)
    : QObject(screen),
      game_(game),
      settings_(settings),
      playCue_(std::move(playCue)),
      changed_(std::move(changed)),
      clock_(periodLength()) {
    elapsed_.start();
    // A game reopened or recovered takes its clock back stopped: time went by meanwhile.
    if (game_.lineups.clock.known) {
        ClockState kept = game_.lineups.clock;
        kept.running = false;
        clock_.restore(kept, now());
    }
    display_ = new QLabel(screen);
    display_->setObjectName(QStringLiteral("GameClock"));
    display_->setAlignment(Qt::AlignCenter);
    display_->setAccessibleName(tr("Game clock"));
    const auto key = [this, screen](const QKeySequence& sequence, auto action) {
        connect(new QShortcut(sequence, screen), &QShortcut::activated, this, action);
    };
    key(startStopKey(), [this] { toggle(); });
    key(setKey(), [this] { setExactly(); });
    for (Qt::Key plus : {Qt::Key_Plus, Qt::Key_Equal}) {
        key(QKeySequence(plus), [this] { adjust(+kSecondsPerStep); });
    }
    key(QKeySequence(Qt::Key_Minus), [this] { adjust(-kSecondsPerStep); });
    timer_.setInterval(kTickMillis);
    connect(&timer_, &QTimer::timeout, this, &CourtClock::tick);
    show();
}

GameClock::Millis CourtClock::now() const {
    return elapsed_.elapsed();
}

int CourtClock::periodLength() const {
    return game_clock::periodLengthTenths(settings_, game_.usesHalves != 0, game_.currentPeriod);
}

void CourtClock::toggle() {
    clock_.toggle(now());
    changed();
}

void CourtClock::adjust(int seconds) {
    if (!clock_.known()) {
        return;  // a scorer who keeps no time is not handed a clock by a stray key
    }
    clock_.adjust(seconds * game_clock::kTenthsPerSecond, now());
    changed();
}

void CourtClock::setExactly() {
    ClockSetDialog dialog(display_->window(), clock_.remainingTenths(now()), clock_.lengthTenths());
    if (dialog.execute() != dialog_result::kOk) {
        return;
    }
    const bool wasKnown = clock_.known();
    clock_.set(dialog.tenths(), now());
    if (!wasKnown) {
        // Setting the clock is keeping time: it shows from now on, still stopped.
        clock_.start(now());
        clock_.stop(now());
    }
    changed();
}

void CourtClock::newPeriod() {
    clock_.newPeriod(periodLength(), now());
    timer_.stop();
    sync();
    show();
}

std::uint16_t CourtClock::stamp() const {
    return game_clock::stampOf(clock_, now());
}

void CourtClock::sync() {
    game_.lineups.clock = clock_.state(now());
    if (clock_.known()) {
        const bool halves = game_.usesHalves != 0;
        game_.lineups.regulationTenths =
            game_clock::periodLengthTenths(settings_, halves, period::kFirstQuarter);
        game_.lineups.overtimeTenths =
            game_clock::periodLengthTenths(settings_, halves, period::kFirstOvertime);
    }
}

void CourtClock::tick() {
    if (clock_.expire(now())) {
        changed();
        playCue_(StoppageCue);
        return;
    }
    show();
}

void CourtClock::changed() {
    if (clock_.running()) {
        timer_.start();
    } else {
        timer_.stop();
    }
    sync();
    show();
    changed_();
}

void CourtClock::show() {
    // Restyled only when it starts or stops: a style sheet costs more than a tick's text.
    if (styledRunning_ != clock_.running()) {
        styledRunning_ = clock_.running();
        display_->setStyleSheet(
            QString::fromLatin1(styledRunning_ ? kRunningStyle : kStoppedStyle));
    }
    if (!clock_.known()) {
        display_->setText(tr(kOffHint));
        display_->setAccessibleDescription(tr(kOffHint));
        return;
    }
    const QString time = QString::fromStdString(game_clock::format(clock_.remainingTenths(now())));
    display_->setText(time);
    display_->setAccessibleDescription(
        (clock_.running() ? tr("Running.") : tr("Stopped.")) + QLatin1Char(' ') +
        tr("F5 starts and stops it, + and - give it a second more or less, F7 sets it"));
}
