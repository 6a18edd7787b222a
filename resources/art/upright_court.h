#pragma once

#include <QImage>

#include "core/records/league_rules.h"

// The 118 x 199 court standing upright, the basket that shots refer to at (57, 3), for the
// three-point arc setting (0 none, 1 college, 2 pro): on a pale wooden floor for the screen,
// or as its black-on-white line drawing for print. Both share every line pixel.
QImage drawUprightCourt(ThreePointArc arc, bool forPrint);
