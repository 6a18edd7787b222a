#pragma once

#include <QRect>

// The window rectangle a start-up may use: the stored one, made no larger than the screen
// and moved onto it, so a window last closed on a larger or a second monitor is whole in
// view. A rectangle that already lies on the screen is kept as it is.
QRect fitToScreen(const QRect& wanted, const QRect& available);
