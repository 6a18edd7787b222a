#pragma once

#include <QString>
#include <memory>

class Game;
class GameWindow;

// Scores game as the window's current game: takes it into safekeeping (a file another copy of
// the program is scoring is refused with its message, and nothing is scored), runs the
// scoring screen, and when the game has ended lets the safekeeping go, which removes the
// recovery copy, and discards the game. A reopened game played in halves shows the League
// Options check mark.
void scoreGame(GameWindow& window, std::unique_ptr<Game> game, bool reopened);

// Scores the window's current game: creates the two scoresheets (home on the left half, the
// visitor on the right), marks the game in progress (with the League Options check mark
// when markHalves), runs the scoring screen modally, and when it closes
// ends the game in progress and destroys the screen, then the home and the visitor sheet.
// Every change the screen reports rewrites the recovery copy; its saves go through the
// safekeeping.
void runScoringScreen(GameWindow& window, bool markHalves);
