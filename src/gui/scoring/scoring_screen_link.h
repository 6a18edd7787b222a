#pragma once

// What the main window asks of the scoring screen while a game is in progress.
class ScoringScreenLink {
public:
    virtual ~ScoringScreenLink() = default;
    // After League Options: the period scheme may have moved the current period, and the
    // foul-out limit may have changed who is out.
    virtual void refreshPeriodDisplay() = 0;
    // After Add Player or Modify Player.
    virtual void refreshPlayers() = 0;
    // After any other change the main window made to the game in progress.
    virtual void gameChanged() = 0;
    // After every command of the main window (Save among them): a message the caption
    // showed, such as "Nothing to redo", is over.
    virtual void showStateCaption() = 0;
};
