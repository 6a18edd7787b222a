#include "shell/game_layout.h"

#include <algorithm>

namespace game_layout {
namespace {

constexpr int kSheets = 2;

int across(const QMargins& frame) {
    return frame.left() + frame.right();
}

int down(const QMargins& frame) {
    return frame.top() + frame.bottom();
}

// The scoring screen's client size: as wide as the room, kept in its template's proportions,
// within its smallest and largest sizes and the screen's height.
QSize screenSize(const Input& in, int room) {
    const QSize smallest = in.screenSmallest;
    const double byWidth = double(room) / smallest.width();
    const double byHeight =
        double(in.available.height() - down(in.screenFrame)) / smallest.height();
    const double largest = double(in.screenLargest.width()) / smallest.width();
    const double scale = std::clamp(std::min(byWidth, byHeight), 1.0, std::max(1.0, largest));
    return (QSizeF(smallest) * scale).toSize();
}

}  // namespace

bool fits(QSize screen) {
    return screen.width() >= kSmallestScreen.width() && screen.height() >= kSmallestScreen.height();
}

Arrangement arrange(const Input& in) {
    const QRect& a = in.available;
    const int sheetsWidth = kSheets * in.sheet.width() + across(in.mainFrame);
    const QSize screen = screenSize(in, a.width() - sheetsWidth - across(in.screenFrame));
    const int screenOuter = screen.width() + across(in.screenFrame);
    const QRect screenRect(a.right() + 1 - screenOuter + in.screenFrame.left(),
                           a.top() + in.screenFrame.top(), screen.width(), screen.height());
    const QRect main(a.left() + in.mainFrame.left(), a.top() + in.mainFrame.top(),
                     std::max(1, a.width() - screenOuter - across(in.mainFrame)),
                     std::max(1, a.height() - down(in.mainFrame)));
    return {main, screenRect};
}

double sheetZoom(QSize client, QSize sheet) {
    if (sheet.isEmpty() || client.isEmpty()) {
        return 1.0;
    }
    const double byWidth = double(client.width()) / (kSheets * sheet.width());
    const double byHeight = double(client.height()) / sheet.height();
    return std::clamp(std::min(byWidth, byHeight), kSmallestZoom, 1.0);
}

}  // namespace game_layout
