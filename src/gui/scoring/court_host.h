#pragma once

#include <QPoint>
#include <QRect>

#include "core/records/clock_settings.h"
#include "core/records/game.h"

// What the scoring screen asks of the window that runs it.
class CourtHost {
public:
    virtual ~CourtHost() = default;

    // The scoresheet of side repaints this band, in the sheet's own coordinates.
    virtual void repaintSheet(Side side, const QRect& band) = 0;
    // Keeps the main window and its menu usable while the screen is open.
    virtual void enableOwner() = 0;
    // The screen position the "Shot From ?" dialog was last left at; updated on each close.
    virtual QPoint& shotDialogPosition() = 0;
    // The game has just changed (an event recorded, edited or undone, a substitution, a
    // period step, players added or renamed): the one place to act on every change.
    virtual void gameChanged() = 0;
    // Saves the game to its own file, telling the user of a failure; true when it was saved.
    virtual bool saveGame(Game& game) = 0;
    // The lengths the game clock runs; the defaults unless the host keeps others.
    virtual const ClockSettings& clockSettings() const {
        static const ClockSettings defaults;
        return defaults;
    }
};
