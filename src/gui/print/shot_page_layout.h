#pragma once

#include <array>

// The printed shot chart's page arithmetic: the court picture enlarged by a whole number
// and centred, the title above it and the legend under it, the marks in picture pixels.
namespace shot_page {

// A rectangle by its edges, as the marks are given.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Box&) const = default;
};

struct Layout {
    int u = 0;   // the unit: the legend's height, half the title's
    int m = 0;   // the top margin, where the picture starts
    int f = 0;   // the picture's enlargement
    int x0 = 0;  // the picture's left edge
    int pictureWidth = 0;
    int pictureHeight = 0;
};
// The layout on a page W x H of a picture bw x bh.
Layout layoutFor(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight);

int titleHeight(const Layout& layout);
int legendHeight(const Layout& layout);
int titleTop(const Layout& layout);
// Under the picture; lifted so that its line ends on the page when the picture reaches the
// bottom (a picture of 3200 - 213 - 2 units leaves no room for it).
int legendTop(const Layout& layout, int pageHeight, int lineHeight);
// Centred under the picture.
int legendX(const Layout& layout, int pageWidth, int legendWidth);

// The made mark around a point of the picture: 4 f units across.
Box madeMark(const Layout& layout, int x, int y);
// The missed mark: two strokes 2 f units long each way, drawn with kMissedPenWidth.
constexpr int kMissedPenWidth = 8;
std::array<Box, 2> missedMark(const Layout& layout, int x, int y);

}  // namespace shot_page
