#include "shell/fit_to_screen.h"

#include <algorithm>

namespace {

// The start of a span of the given length, as near to `start` as lies within
// [low, low + room).
int fitSpan(int start, int length, int low, int room) {
    return std::clamp(start, low, low + room - length);
}

}  // namespace

QRect fitToScreen(const QRect& wanted, const QRect& available) {
    if (available.isEmpty()) {
        return wanted;
    }
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    return QRect(fitSpan(wanted.left(), width, available.left(), available.width()),
                 fitSpan(wanted.top(), height, available.top(), available.height()), width, height);
}
