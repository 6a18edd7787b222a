#include "gui/print/shot_page_layout.h"

#include <algorithm>

namespace shot_page {
namespace {
constexpr int kUnitsAcross = 40;
constexpr int kMarginParts = 15;
constexpr int kTitleUnits = 2;
constexpr int kGapParts = 4;  // a quarter unit between the lines
constexpr int kCaptionUnits = 1;

int lineStep(int u) {
    return u + u / kGapParts;
}

}  // namespace

Layout layoutFor(int W, int H, int bw, int bh, int below) {
    Layout l;
    l.u = W / kUnitsAcross;
    l.m = H / kMarginParts;
    l.f = bw > 0 ? W / bw : 0;
    while (l.f > 0 && H - l.m - below < l.f * bh) {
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

Layout chartPageLayout(int W, int H, int bw, int bh) {
    const int u = W / kUnitsAcross;
    return layoutFor(W, H, bw, bh, (1 + kZoneRows) * lineStep(u));
}

int titleTop(const Layout& l) {
    return std::max(0, captionTop(l) - kTitleUnits * l.u);
}

int captionTop(const Layout& l) {
    return l.m - kCaptionUnits * l.u - l.u / kGapParts;
}

int legendTop(const Layout& l, int pageHeight, int lineHeight) {
    return std::min(l.pictureHeight + l.m, pageHeight - lineHeight);
}

int legendX(const Layout& l, int pageWidth, int legendWidth) {
    return l.pictureWidth / 2 + (pageWidth - l.pictureWidth) / 2 - legendWidth / 2;
}

int zoneRowHeight(const Layout& l) {
    return lineStep(l.u);
}

int zoneRowTop(const Layout& l, int row) {
    return l.m + l.pictureHeight + lineStep(l.u) * (1 + row) + l.u / kGapParts;
}

}  // namespace shot_page
