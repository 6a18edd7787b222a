#include "gui/print/shot_page_layout.h"

#include <algorithm>

namespace shot_page {
namespace {
constexpr int kUnitsAcross = 40;
constexpr int kMarginParts = 15;
constexpr int kTitleUnits = 2;
constexpr int kMadeReach = 2;    // picture pixels each way
constexpr int kMissedReach = 1;  // picture pixels each way
}  // namespace

Layout layoutFor(int W, int H, int bw, int bh) {
    Layout l;
    l.u = W / kUnitsAcross;
    l.m = H / kMarginParts;
    l.f = bw > 0 ? W / bw : 0;
    while (l.f > 0 && H - l.m < l.f * bh) {
        --l.f;
    }
    l.pictureWidth = l.f * bw;
    l.pictureHeight = l.f * bh;
    l.x0 = (W - l.pictureWidth) / 2;
    return l;
}

int titleHeight(const Layout& l) {
    return kTitleUnits * l.u;
}

int legendHeight(const Layout& l) {
    return l.u;
}

int titleTop(const Layout& l) {
    return l.m - kTitleUnits * l.u;
}

int legendTop(const Layout& l, int pageHeight, int lineHeight) {
    return std::min(l.pictureHeight + l.m, pageHeight - lineHeight);
}

int legendX(const Layout& l, int pageWidth, int legendWidth) {
    return l.pictureWidth / 2 + (pageWidth - l.pictureWidth) / 2 - legendWidth / 2;
}

Box madeMark(const Layout& l, int x, int y) {
    return {l.f * (x - kMadeReach) + l.x0, l.f * (y - kMadeReach) + l.m,
            l.f * (x + kMadeReach) + l.x0, l.f * (y + kMadeReach) + l.m};
}

std::array<Box, 2> missedMark(const Layout& l, int x, int y) {
    const int left = l.f * (x - kMissedReach) + l.x0;
    const int right = l.f * (x + kMissedReach) + l.x0;
    const int top = l.f * (y - kMissedReach) + l.m;
    const int bottom = l.f * (y + kMissedReach) + l.m;
    // Each stroke from its first corner to its second.
    return {Box{left, top, right, bottom}, Box{left, bottom, right, top}};
}

}  // namespace shot_page
