#include "gui/analysis/stats_table_layout.h"

#include <QtGlobal>
#include <algorithm>

namespace {

constexpr int kNameChars = 20;
constexpr double kColumnChars = 5.0;
constexpr double kRowHeights = 1.5;
constexpr int kGap = 2;  // between the two lines of a doubled line, and inside the frame

constexpr std::array<StatsTableLayout::Group, 8> kGroups = {{
    {QT_TRANSLATE_NOOP("StatsTable", "GENERAL"), 1, 4},
    {QT_TRANSLATE_NOOP("StatsTable", "SHOOTING"), 5, 12},
    {QT_TRANSLATE_NOOP("StatsTable", "ASSISTS"), 17, 2},
    {QT_TRANSLATE_NOOP("StatsTable", "FOULS"), 19, 4},
    {QT_TRANSLATE_NOOP("StatsTable", "REBOUNDS"), 23, 3},
    {QT_TRANSLATE_NOOP("StatsTable", "STEALS"), 26, 2},
    {QT_TRANSLATE_NOOP("StatsTable", "BLCK SHOTS"), 28, 2},
    {QT_TRANSLATE_NOOP("StatsTable", "TURNOVERS"), 30, 2},
}};

// Column lines, counted from the left edge of the first value column, that run up through
// the title line between the groups, and those doubled between blocks inside a group.
constexpr std::array<int, 9> kGroupEdges = {0, 4, 16, 18, 22, 25, 27, 29, 31};
constexpr std::array<int, 4> kBlockEdges = {2, 7, 10, 13};

template <std::size_t N>
bool isIn(const std::array<int, N>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
}

}  // namespace

StatsTableLayout::StatsTableLayout(int charWidth, int charHeight, int records)
    : nameWidth_(kNameChars * charWidth),
      columnWidth_(static_cast<int>(kColumnChars * charWidth)),
      rowHeight_(static_cast<int>(kRowHeights * charHeight)),
      records_(records) {}

int StatsTableLayout::columnX(int k) const {
    return (k - 1) * columnWidth_ + nameWidth_ + kGap;
}

int StatsTableLayout::rightNameX() const {
    return columnX(kValueColumns) + columnWidth_ + kGap;
}

int StatsTableLayout::rightNameLeft() const {
    return nameWidth_ + kValueColumns * columnWidth_ + kGap;
}

int StatsTableLayout::rightNameWidth() const {
    return frameRight() - kGap - rightNameLeft();
}

int StatsTableLayout::frameRight() const {
    return 2 * nameWidth_ + (kValueColumns + 1) * columnWidth_ + kGap;
}

int StatsTableLayout::bottomLine() const {
    return (records_ + 1) * rowHeight_ + rowHeight_;
}

int StatsTableLayout::recordY(int r) const {
    return r * rowHeight_ + rowHeight_ + kTextInset;
}

int StatsTableLayout::width() const {
    return frameRight() + 1;
}

int StatsTableLayout::height() const {
    return bottomLine() + kGap + 1;  // the lowest pixels are the double bottom line's
}

const std::array<StatsTableLayout::Group, 8>& StatsTableLayout::groups() {
    return kGroups;
}

std::vector<StatsTableLayout::Line> StatsTableLayout::lines() const {
    const int xR = frameRight();
    const int b = bottomLine();
    std::vector<Line> out = {
        {0, 0, 0, b + 2},                     // the double frame: left,
        {kGap, kGap, kGap, b},                //
        {xR, 0, xR, b + 3},                   // right,
        {xR - kGap, kGap, xR - kGap, b + 1},  //
        {0, 0, xR, 0},                        // and top
        {kGap, kGap, xR - kGap, kGap},
    };
    addVerticals(out);
    addHorizontals(out);
    return out;
}

void StatsTableLayout::addVerticals(std::vector<Line>& out) const {
    const int b = bottomLine();
    for (int i = 0; i <= kValueColumns; ++i) {
        const int x = nameWidth_ + i * columnWidth_;
        const bool groupEdge = isIn(kGroupEdges, i);
        const int top = groupEdge ? kGap : rowHeight_ + kGap;
        out.push_back({x, top, x, b});
        if (groupEdge || isIn(kBlockEdges, i)) {
            out.push_back({x + kGap, top, x + kGap, b});
        }
    }
}

void StatsTableLayout::addHorizontals(std::vector<Line>& out) const {
    const int xR = frameRight();
    for (int i = 0; i <= records_ + 1; ++i) {
        const int y = i * rowHeight_ + rowHeight_;
        out.push_back({kGap, y, xR - kGap, y});
        // The header row and the totals row are framed by double lines.
        if (i <= 1 || i >= records_) {
            out.push_back({kGap, y + kGap, xR - kGap, y + kGap});
        }
    }
    // Ticks join the double bottom line to the frame.
    const int y = (records_ + 1) * rowHeight_ + rowHeight_ + kGap;
    out.push_back({0, y, kGap, y});
    out.push_back({xR - kGap, y, xR, y});
}
