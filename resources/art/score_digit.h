#pragma once

#include <QImage>

// A 24 x 30 digit of the score display: amber dot-matrix lamps on black, the unlit lamps
// faintly visible as on a real scoreboard.
QImage drawScoreDigit(int digit);
