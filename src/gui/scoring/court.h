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

class BenchNumberKeys;
class CourtClock;
class CourtHost;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TMyStatic;
class TEvent;
class TStatic256;

// The scoring screen: the court with the ten floor players as buttons, both teams' scores,
// fouls, time outs and benches, the period, and the question waiting for the next click.
// It keeps no game data: every paint reads the game through the rules engine. Runs modally
// from the main window and ends with 1 through Stop Game or its close box; Escape is Cancel
// Action and never ends it. Every change it makes to the game is reported to its host.
// Keys: the players' 1-5 and A-E alone; every other button with Alt; Ctrl+Z and Ctrl+Shift+Z
// undo and redo the latest recorded event; PageUp and PageDown step the period; F5, F7, + and -
// run the game clock (CourtClock).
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
    // The caption of what waits now: a substitution's, a question's, or the program title.
    // Every action ends with it, so a message of an earlier one never stays.
    void showStateCaption() override;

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
    // The Event dialog for the player of button id whatever question waits: a right-click
    // on him, or Ctrl with his key.
    void playerEvent(int id);
    void cancelAction();
    // Takes back, or puts back, the latest recorded event of either side.
    void undo();
    void redo();

    bool stopped() const { return stopped_; }
    const EventEntry& entry() const { return entry_; }
    CourtClock& gameClock() const { return *clock_; }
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
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FloorSlot {
        Side side;
        int slot;  // 1..5
    };
    // The side and slot of player button id; none for any other control.
    static std::optional<FloorSlot> floorSlotOf(int id);
    static bool isRightClick(const QEvent& event);
    // Ctrl with a floor player's key.
    bool isPlayerChord(const QKeyEvent& event) const;
    void buildControls();
    void connectCommands();
    void connectKeys();
    void groupPeriodRadios();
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
    // Tells a screen reader what just happened: the window's description changes.
    void announce(const QString& text);
    // The event just recorded, and the question it leaves waiting.
    void announceRecorded();
    // The names of the painted parts: the players on the buttons, the court's state.
    void updateSpokenTexts();
    void restoreCaption();
    // Tells the host the game has changed: after every event, substitution, period step,
    // undo and redo, and from gameChanged.
    void noteChange();

    void newEvent(Side side, const Player& actor);
    // One Event dialog for the screen's life: mapping a window the server already knows is
    // quicker than making a new one for every event.
    TEvent& eventDialog();
    // The spot the scorer showed; none when the dialog was closed without one.
    std::optional<ShotSpot> askShotSpot(const EventChoice& choice);
    void benchPicked(Side side);
    // Opens the side's bench list from the keyboard, nothing highlighted.
    void openBench(Side side);
    // Brings the picked entry of the side's bench list onto the floor in slot.
    void substituteInto(Side side, int slot);
    // After an event: a player who has just fouled out asks for his substitute at once.
    void askForFoulOutSubstitute(Side side, const Player& actor);
    // The player whose foul-out waits for a substitute, if any.
    const Player* fouledOutWaiting() const;
    // Gives the keyboard to the side's first floor button, away from a bench list's text field.
    void focusFloor(Side side);
    void timeOut(Side side);
    void stepPeriod(bool forward);
    void editEvents(Side side);
    void stopGame();
    // Asks whether to save; ends the game unless the scorer cancels or the save fails.
    void endGame();
    // After No to the save question: asks before unsaved work is thrown away; true to end.
    bool confirmDiscard();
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
    std::array<BenchNumberKeys*, 2> benchKeys_{};
    std::array<TStatic256*, 2> logo_{};
    QLabel* periodTitle_ = nullptr;
    std::array<QLabel*, 4> periodNumbers_{};
    std::array<QRadioButton*, 4> periodRadios_{};
    QWidget* periodGroup_ = nullptr;
    QWidget* courtState_ = nullptr;      // draws nothing; the court's state for a screen reader
    std::vector<QPushButton*> buttons_;  // every push button, in template order
    CourtClock* clock_ = nullptr;
    TEvent* eventDialog_ = nullptr;  // made at the first event, a child of the screen
    std::function<void(const SoundCue&)> playCue_;

    // The screen scales: every control keeps its template rectangle and is placed at the
    // screen's scale whenever the screen is resized.
    QSizeF scale() const;
    void placeAtBase(QWidget* control, const QRect& base);
    void applyScale();
    void renderDrawing(QPainter& painter) const;
    // The period radios and the bench lists' placeholders readable in any palette.
    void readableInPalette();
    // Captions that cannot stand whole in their control at the template's size.
    void keepCaptionsInside();
    QSize baseSize_;          // the template's size, the smallest the screen gets
    QSizeF laidOutAt_{1, 1};  // the scale the controls were last placed at
    QImage scaledCourt_;      // the court picture at the court's size, made once per resize
    QLabel* notice_ = nullptr;
};
