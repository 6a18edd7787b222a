#pragma once

// The printed shot chart's page arithmetic: the court picture enlarged by a whole number
// and centred, the title and its caption above it, the legend and the zones' figures under it.
namespace shot_page {

struct Layout {
    int u = 0;   // the unit: the legend's height, half the title's
    int m = 0;   // the top margin, where the picture starts
    int f = 0;   // the picture's enlargement
    int x0 = 0;  // the picture's left edge
    int pictureWidth = 0;
    int pictureHeight = 0;
};
// The layout on a page W x H of a picture bw x bh, leaving below units free under it.
Layout layoutFor(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight, int below = 0);
// The page's layout: room under the picture for the legend and the zones' rows.
Layout chartPageLayout(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight);

int titleHeight(const Layout& layout);
int legendHeight(const Layout& layout);
// The title's first line, two units high, and its caption of one unit under it, ending a
// quarter unit above the picture.
int titleTop(const Layout& layout);
int captionTop(const Layout& layout);
// Under the picture; lifted so that its line ends on the page when the picture reaches the
// bottom (a picture of 3200 - 213 - 2 units leaves no room for it).
int legendTop(const Layout& layout, int pageHeight, int lineHeight);
// Centred under the picture.
int legendX(const Layout& layout, int pageWidth, int legendWidth);

// The zones' figures stand in two columns of kZoneRows rows under the legend.
constexpr int kZoneRows = 4;
int zoneRowHeight(const Layout& layout);
int zoneRowTop(const Layout& layout, int row);

}  // namespace shot_page
