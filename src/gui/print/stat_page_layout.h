#pragma once

#include <functional>
#include <string>
#include <vector>

// The printed statistics table's page arithmetic. The table is laid out once, as on one
// endless page; a page shows the part of it that its column and row give, the columns
// shifted left by a page width per page to the right, the rows shifted up by the page
// height less the title's room per page down.
namespace stat_page {

// Font heights: the page header's is fixed, the table's follows the page width and the
// title's the height of "W" in the device's own font.
struct Tools {
    int header = 0;
    int table = 0;
    int title = 0;
};
Tools toolsFor(int pageWidth, int deviceTextHeight);

// The height of the table font that keeps the table on one page across: the designed one,
// or, when a "W" of whole device units makes the table run a little past the right edge,
// the largest of the few heights below it at which it fits. A table that fits at none of
// them keeps the designed height and continues to the right. wWidth gives the width of "W"
// in the table font of a height.
// extraColumns: the floor columns after the 31, which the table must also fit.
int fittingTableHeight(int pageWidth, int designed, const std::function<int(int)>& wWidth,
                       int extraColumns = 0);

// The page, the size of "W" in the table font, and the height of the title's line.
struct Measures {
    int pageWidth = 0;   // W
    int pageHeight = 0;  // H
    int cw = 0;
    int ch = 0;
    int titleHeight = 0;
    int extraColumns = 0;  // the floor columns after the 31, when games kept them
};

// A group title centred over count columns from column first (1..31).
struct Group {
    const char* title;
    int first;
    int count;
    int last() const { return first + count - 1; }
};
const std::vector<Group>& groups();
// Whether the line on the right of column k ends a group and so runs up to the titles.
bool isGroupBoundary(int column);

// A part of the table with the top and bottom it has on the endless page.
struct Band {
    int top = 0;
    int bottom = 0;
};

class Geometry {
public:
    static constexpr int kColumns = 31;
    static constexpr int kColumnGap = 2;  // a column's text starts this far right of its line

    explicit Geometry(const Measures& measures);

    const Measures& measures() const { return m_; }

    // Across, before the shift of the page column.
    int left() const { return 3 * m_.cw; }        // L
    int nameRight() const { return 13 * m_.cw; }  // P
    int columnWidth() const;                      // C
    int column(int k) const;                      // c(k), k = 1..columns()
    int lineX(int boundary) const;                // P + boundary * C, boundary = 0..columns()
    // The 31 value columns and the extra ones after them.
    int columns() const { return kColumns + m_.extraColumns; }
    int tableRight() const { return lineX(columns()); }
    // The shift of a page column: the table's left margin on the first, a page width more
    // per page to the right.
    int shiftX(int pageColumn) const;
    // Page columns needed to show the last column, TPG.
    int columnPages() const;

    // Down, on the endless page: page row r shows it shifted up by (r - 1) * rowShift().
    int titleTop() const { return 5 * m_.ch; }
    // T, the table's top line: a third of ch under the title's line, which is ch high
    // unless the title is taller.
    int top() const;
    int groupTitleTop() const { return top() + 3; }
    int headerTop() const { return top() + m_.ch / 4 + m_.ch; }
    int rowStep() const { return m_.ch / 3 + m_.ch; }  // S
    int rowLine(int i) const;                          // D0 + i S
    int rowTextTop(int i) const { return rowLine(i) + m_.ch / 6; }
    Band row(int i) const { return {rowLine(i), rowLine(i + 1)}; }
    // The "Files used in analysis:" line under n records, then the lines of paths.
    Band filesHeading(int records) const;
    Band fileLine(int records, int line) const;
    int rowShift() const;
    int shiftY(int pageRow) const { return -(pageRow - 1) * rowShift(); }
    // The page row that prints a band: the first on which it lies wholly above the page's
    // bottom, so that no row is cut in two.
    int pageRowOf(const Band& band) const;
    // Page rows for n records and fileLines lines of paths.
    int rowPages(int records, int fileLines) const;

private:
    Measures m_;
};

// Where a page of the printout lies in the table: pages go across first, then down.
struct PagePosition {
    int column = 1;
    int row = 1;
};
PagePosition pagePosition(int page, int columnPages);

// The file list as lines: each path followed by ", " but the last, three paths a line;
// a path that would run past room starts a new line, and one longer than a line is
// broken where the line ends. The first line has firstRoom, the others room.
using TextWidth = std::function<int(const std::string&)>;
std::vector<std::string> fileLines(const std::vector<std::string>& paths, const TextWidth& width,
                                   int firstRoom, int room);

}  // namespace stat_page
