#pragma once

class GameWindow;

// Scores the window's current game: creates the two scoresheets (home on the left half, the
// visitor on the right), marks the game in progress (with the League Options check mark
// when markHalves), runs the scoring screen modally, and when it closes
// ends the game in progress and destroys the screen, then the home and the visitor sheet.
void runScoringScreen(GameWindow& window, bool markHalves);
