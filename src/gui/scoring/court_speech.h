#pragma once

#include <QString>

#include "core/records/game.h"
#include "gui/scoring/court_view.h"

// What the scoring screen says to a screen reader where it paints instead of showing text:
// the players on its buttons, the score displays and the state of the court.
namespace court_speech {

// "23 Devon Castellano, Forward, home": the player in the slot, the position the slot's
// button names ("&1  Forward"), and the side. An empty slot says the position and side only.
QString playerButton(const Game& game, Side side, int slot, const QString& caption);
// "Home 66".
QString score(Side side, int points);
// The score, then every text the court's drawing shows: team names, fouls, time outs, the
// waiting questions, the bonus and the floor players.
QString courtState(const court_view::View& view);

}  // namespace court_speech
