#pragma once

#include <QImage>

// The 14 x 9 arrow of the small up and down buttons: a dark triangle on the button grey
// (colour 0, which a button may treat as its background).
QImage drawArrow(bool up);
