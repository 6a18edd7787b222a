#pragma once

#include <QImage>
#include <array>
#include <functional>

#include "core/records/app_settings.h"
#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/event_entry.h"
#include "desktop/platform/modal_dialog.h"
#include "desktop/sound/sound_cues.h"
#include "gui/scoring/scoring_screen_link.h"

class CourtHost;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TMyStatic;
class TStatic256;

// The scoring screen: the court with the ten floor players as buttons, both teams' scores,
// fouls, time outs and benches, the period, and the question waiting for the next click.
// It keeps no game data: every paint reads the game through the rules engine. Runs modally
// from the main window and ends with 1 through Stop Game or its close box; Escape is Cancel
// Action and never ends it. Every change it makes to the game is reported to its host.
// Keys: the players' 1-5 and A-E alone; every other button with Alt; Ctrl+Z and Ctrl+Shift+Z
// undo and redo the latest recorded event; PageUp and PageDown step the period.
class Court : public ModalDialog, public ScoringScreenLink {
    Q_OBJECT
public:
    static constexpr int kStoppedResult = 1;

    Court(QWidget* owner, Game& game, LeagueRules& rules, AppSettings& settings, CourtHost& host);
    ~Court() override;

    // For the main window: after Add Player or Modify Player (the benches are filled again,
    // the caption restored and the game reported changed), and after League Options.
    void refreshPlayers() override;
    void refreshPeriodDisplay() override;

    // The one place that says the game in progress was corrected: event editing (after each
    // Update Event and Delete Event and when it closes), Add Player and Modify Player end here.
    // Recomputes the scores, shows them, repaints the screen and both whole scoresheets, and
    // reports the change to the host like every other change.
    void gameChanged() override;
    // Repaints the whole screen at once.
    void redraw();
    // A line along the screen's foot saying what the program publishes of the game (the live
    // page's address); hidden when empty.
    void setNotice(const QString& notice);

    // Event entry: a click on player button 170..179, and Cancel Action.
    void playerClicked(int id);
    void cancelAction();
    // Takes back, or puts back, the latest recorded event of either side.
    void undo();
    void redo();

    bool stopped() const { return stopped_; }
    const EventEntry& entry() const { return entry_; }
    // Paints the screen's own drawing (no child controls) into an image of its size.
    QImage grabDrawing() const;

    // Where cues go; the sound service unless a test listens instead.
    void setCuePlayer(std::function<void(const SoundCue&)> player) { playCue_ = std::move(player); }

    void reject() override;
    void setVisible(bool visible) override;

protected:
    void setupWindow() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static bool isRightClick(const QEvent& event);
    void buildControls();
    void connectCommands();
    void connectKeys();
    void placeScoreDisplays();
    void placeLogos();
    void fillBench(Side side);
    // Refills a side's bench list unless a substitution of that side waits for its player.
    void refillIdleBench(Side side);
    // Refills the side's list with the entry a started substitution picked still picked.
    void refillKeepingPick(Side side);
    void fillBenches();
    void updatePeriodDisplay();
    void showScore(Side side);
    void repaintPlayerRows(Side side);
    void setCaption(const QString& caption);
    void restoreCaption();
    // Tells the host the game has changed: after every event, substitution, period step,
    // undo and redo, and from gameChanged.
    void noteChange();
    // After an event: the caption of its question, or the title when no question waits.
    void showFollowUpCaption();

    void newEvent(Side side, const Player& actor);
    ShotSpot askShotSpot(const EventChoice& choice);
    void benchPicked(Side side);
    // Gives the keyboard to the side's first floor button, away from a bench list's text field.
    void focusFloor(Side side);
    void timeOut(Side side);
    void stepPeriod(bool forward);
    void editEvents(Side side);
    void stopGame();
    // Asks whether to save; ends the game unless the scorer cancels or the save fails.
    void endGame();
    void showTakenBack(const std::optional<RecordedEvent>& event, bool undone);

    QComboBox* bench(Side side) const { return bench_[index(side)]; }
    static std::size_t index(Side side) { return side == Side::Home ? 0 : 1; }

    Game& game_;
    LeagueRules& rules_;
    AppSettings& settings_;
    CourtHost& host_;
    EventEntry entry_;
    bool stopped_ = false;
    bool ownerEnabled_ = false;
    QImage courtPicture_;
    std::array<TMyStatic*, 2> score_{};
    std::array<QComboBox*, 2> bench_{};
    std::array<TStatic256*, 2> logo_{};
    QLabel* periodTitle_ = nullptr;
    std::array<QLabel*, 4> periodNumbers_{};
    std::array<QRadioButton*, 4> periodRadios_{};
    std::vector<QPushButton*> buttons_;  // every push button, in template order
    std::function<void(const SoundCue&)> playCue_;
    QLabel* notice_ = nullptr;
};
