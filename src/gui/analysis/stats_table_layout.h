#pragma once

#include <array>
#include <string_view>
#include <vector>

// Where everything of the statistics table lies, in pixels from its top-left corner, for a
// font whose "W" is charWidth wide and charHeight high: the name column, then the 31 value
// columns in key order, any extra columns (the floor figures, where games kept them), then
// the name column again. Plain numbers, so tests check them.
class StatsTableLayout {
public:
    static constexpr int kValueColumns = 31;

    // A group title over a run of value columns (first is 1-based).
    struct Group {
        std::string_view title;
        int firstColumn;
        int columns;
    };
    // An upright or level line from (x0, y0) towards (x1, y1), the end point left out as the
    // classic line drawing leaves it; a doubled line is two of them, 2 pixels apart.
    struct Line {
        int x0, y0, x1, y1;
        bool operator==(const Line&) const = default;
    };

    StatsTableLayout(int charWidth, int charHeight, int records, int extraColumns = 0);

    int nameWidth() const { return nameWidth_; }      // N
    int columnWidth() const { return columnWidth_; }  // C
    int rowHeight() const { return rowHeight_; }      // R
    int records() const { return records_; }
    // The value columns with the extra ones after them.
    int valueColumns() const { return kValueColumns + extraColumns_; }
    // The group over the extra columns ("FLOOR"); its columns are 0 without them.
    Group extraGroup() const;

    // Left edge of value column k = 1..valueColumns().
    int columnX(int k) const;
    // The right-hand name column: where its text starts, and its inside between the lines.
    int rightNameX() const;
    int rightNameLeft() const;
    int rightNameWidth() const;
    // The x of the frame's outer right line, and the y of the last row line.
    int frameRight() const;
    int bottomLine() const;
    int titleY() const { return kTitleY; }
    int headerY() const { return rowHeight_ + kTitleY; }
    // The text of record r = 1..records, the totals line last.
    int recordY(int r) const;

    // The whole table's size, frame included.
    int width() const;
    int height() const;

    static const std::array<Group, 8>& groups();
    // Every line of the frame and the grid.
    std::vector<Line> lines() const;

private:
    static constexpr int kTitleY = 3;
    static constexpr int kTextInset = 4;

    void addVerticals(std::vector<Line>& out) const;
    void addHorizontals(std::vector<Line>& out) const;

    int nameWidth_;
    int columnWidth_;
    int rowHeight_;
    int records_;
    int extraColumns_;
};
