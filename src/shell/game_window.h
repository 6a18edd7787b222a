#pragma once

#include <functional>
#include <memory>

#include "core/records/game.h"

class GameSafekeeping;
class QPrinter;
class QWidget;
class ScoringScreenLink;

// What the command files need of the main window: the owner of their dialogs, the game in
// progress, the scoresheets, the open scoring screen and the printer. TMyWindow implements
// it and dispatches its menu to the commands, which see only this.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // The window the commands' dialogs and messages belong to.
    virtual QWidget* dialogOwner() = 0;

    // The game being scored; meaningful only while gameInProgress() is true.
    virtual Game* currentGame() const = 0;
    virtual void setCurrentGame(std::unique_ptr<Game> game) = 0;
    virtual void discardCurrentGame() = 0;

    virtual bool gameInProgress() const = 0;
    // Also runs the enablers, so the menu follows at once.
    virtual void setGameInProgress(bool inProgress) = 0;

    // The scoresheets: make(parent, side) builds each as a child of the client area; the
    // home sheet is made first and covers the left half, the visitor the right half.
    using SheetFactory = std::function<QWidget*(QWidget* parent, Side side)>;
    virtual void createScoresheets(const SheetFactory& make) = 0;
    // Destroys the home sheet, then the visitor sheet.
    virtual void destroyScoresheets() = 0;
    virtual QWidget* homeSheet() const = 0;
    virtual QWidget* visitorSheet() const = 0;

    // The scoring screen while it is open (null otherwise), for League Options and the
    // player commands.
    virtual void setScoringScreen(ScoringScreenLink* screen) = 0;
    virtual ScoringScreenLink* scoringScreen() const = 0;

    // The check mark of Options > League Options, set while a game played in halves runs.
    virtual void setLeagueOptionsChecked(bool checked) = 0;

    // The one printer, shared by every print command and Setup Printer button.
    virtual QPrinter& printer() = 0;

    // The lock, recovery copy and note of the game in progress; idle between games.
    virtual GameSafekeeping& safekeeping() = 0;
};
