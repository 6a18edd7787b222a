#include <gtest/gtest.h>

#include "gui/print/stat_page_layout.h"

namespace {

using namespace stat_page;

// A Letter page at 300 units an inch: the table font 24 high, its "W" 20 wide.
constexpr Measures kLetter{2400, 3150, 20, 24};

TEST(StatPageTools, HeaderFixedTableByPageWidthTitleByTheDeviceFont) {
    struct Case {
        int width;
        int deviceHeight;
        Tools expected;
    };
    const Case cases[] = {{2400, 48, {37, 24, 72}}, {2330, 47, {37, 23, 70}}, {99, 1, {37, 0, 1}}};
    for (const Case& c : cases) {
        const Tools t = toolsFor(c.width, c.deviceHeight);
        EXPECT_EQ(t.header, c.expected.header);
        EXPECT_EQ(t.table, c.expected.table) << c.width;
        EXPECT_EQ(t.title, c.expected.title) << c.deviceHeight;
    }
}

TEST(StatPageTools, TheTableFontComesDownAFewUnitsWhenThatKeepsTheTableOnOnePageAcross) {
    struct Case {
        const char* what;
        int pageWidth;
        int designed;
        int wPerHeight23;  // the width of "W" at height 23, the others in proportion
        int expected;
    };
    const Case cases[] = {
        // A4: a "W" of 20 runs the table to 2388 of 2330; at 22 its 19 ends it at 2250.
        {"A4", 2330, 23, 20, 22},
        {"Letter, fits as designed", 2400, 24, 20, 24},
        {"far too wide at every height near it", 2330, 23, 30, 23},
    };
    for (const Case& c : cases) {
        const auto wWidth = [&](int height) { return height * c.wPerHeight23 / 23; };
        EXPECT_EQ(fittingTableHeight(c.pageWidth, c.designed, wWidth), c.expected) << c.what;
    }
}

TEST(StatPageGeometry, ColumnsAcross) {
    const Geometry g(kLetter);
    EXPECT_EQ(g.left(), 60);
    EXPECT_EQ(g.nameRight(), 260);
    EXPECT_EQ(g.columnWidth(), 68);
    EXPECT_EQ(g.column(1), 262);
    EXPECT_EQ(g.column(2), 330);
    EXPECT_EQ(g.column(31), 2302);
    EXPECT_EQ(g.lineX(4), 532);
    EXPECT_EQ(g.tableRight(), 2368);
    EXPECT_EQ(g.shiftX(1), 20);
    EXPECT_EQ(g.shiftX(2), 20 - 2400);
    EXPECT_EQ(g.columnPages(), 1);  // 20 + 2368 fits 2400
}

TEST(StatPageGeometry, GroupsAndTheirBoundaries) {
    std::vector<int> boundaries;
    for (int k = 0; k <= Geometry::kColumns; ++k) {
        if (isGroupBoundary(k)) {
            boundaries.push_back(k);
        }
    }
    EXPECT_EQ(boundaries, (std::vector<int>{4, 16, 18, 22, 25, 27, 29, 31}));
    int columns = 0;
    for (const Group& group : groups()) {
        EXPECT_EQ(group.first, columns + 1) << group.title;
        columns += group.count;
    }
    EXPECT_EQ(columns, Geometry::kColumns);
}

TEST(StatPageGeometry, AWideTableContinuesToTheRight) {
    struct Case {
        int cw;
        int pages;
    };
    // C = trunc(3.4 cw); the table ends at 13 cw + 31 C, shifted right by cw.
    const Case cases[] = {{20, 1}, {21, 2}, {40, 2}, {60, 3}, {80, 4}};
    for (const Case& c : cases) {
        const Geometry g({2400, 3150, c.cw, 24});
        EXPECT_EQ(g.columnPages(), c.pages) << c.cw;
        // The last page column shows the table's right edge, the one before does not.
        const int last = g.columnPages();
        EXPECT_LE(g.shiftX(last) + g.tableRight(), 2400) << c.cw;
        if (last > 1) {
            EXPECT_GT(g.shiftX(last - 1) + g.tableRight(), 2400) << c.cw;
        }
    }
}

TEST(StatPageGeometry, RowsDown) {
    const Geometry g(kLetter);
    EXPECT_EQ(g.titleTop(), 120);
    EXPECT_EQ(g.top(), 152);  // 5 ch + ch / 3 + ch
    EXPECT_EQ(g.groupTitleTop(), 155);
    EXPECT_EQ(g.headerTop(), 182);
    EXPECT_EQ(g.rowStep(), 32);
    EXPECT_EQ(g.rowLine(0), 208);  // D0 = 2 ch + T + ch / 3
    EXPECT_EQ(g.rowLine(3), 304);
    EXPECT_EQ(g.rowTextTop(0), 212);
    EXPECT_EQ(g.filesHeading(31).top, 208 + 31 * 32 + 24);
    EXPECT_EQ(g.fileLine(31, 0).top, 208 + 31 * 32 + 48);
    EXPECT_EQ(g.fileLine(31, 2).bottom, 208 + 31 * 32 + 120);
    EXPECT_EQ(g.rowShift(), 3150 - 120);
    EXPECT_EQ(g.shiftY(3), -2 * 3030);
}

TEST(StatPageGeometry, ATitleTallerThanTheTableFontPushesTheTableDown) {
    Measures tall = kLetter;
    tall.titleHeight = 72;
    const Geometry g(tall);
    EXPECT_EQ(g.top(), 120 + 72 + 8);
    EXPECT_EQ(g.rowLine(0), 48 + 200 + 8);
    EXPECT_EQ(g.rowShift(), 3150 - 120);  // pages further down move as before
    tall.titleHeight = 20;
    EXPECT_EQ(Geometry(tall).top(), 152);
}

TEST(StatPageGeometry, ATallTableContinuesDownWithoutCuttingARow) {
    const Geometry g(kLetter);
    struct Case {
        Band band;
        int pageRow;
    };
    const Case cases[] = {
        {{3118, 3150}, 1},  // ends on the page's bottom edge
        {{3120, 3152}, 2},  // two units too low: printed whole on the next page
        {{3150 + 3030 - 32, 3150 + 3030}, 2},
        {{3150 + 3030 - 31, 3150 + 3030 + 1}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.pageRowOf(c.band), c.pageRow) << c.band.bottom;
    }
    // Row 91 is the first that does not fit; on page 2 it stands below the page header.
    EXPECT_EQ(g.pageRowOf(g.row(90)), 1);
    EXPECT_EQ(g.pageRowOf(g.row(91)), 2);
    EXPECT_GT(g.row(91).top + g.shiftY(2), 2 * 37);
    EXPECT_EQ(g.rowPages(31, 1), 1);
    EXPECT_EQ(g.rowPages(91, 0), 2);  // the files heading goes over
    EXPECT_EQ(g.rowPages(300, 20), 4);
}

TEST(StatPagePositions, AcrossFirstThenDown) {
    struct Case {
        int page;
        int columnPages;
        int column;
        int row;
    };
    const Case cases[] = {{1, 1, 1, 1}, {2, 1, 1, 2}, {12, 1, 1, 12}, {1, 2, 1, 1},
                          {2, 2, 2, 1}, {3, 2, 1, 2}, {4, 2, 2, 2},   {7, 3, 1, 3}};
    for (const Case& c : cases) {
        const PagePosition at = pagePosition(c.page, c.columnPages);
        EXPECT_EQ(at.column, c.column) << c.page;
        EXPECT_EQ(at.row, c.row) << c.page;
    }
}

TEST(StatPageFiles, ThreePathsALineAndLongOnesBroken) {
    const TextWidth tenEach = [](const std::string& s) { return 10 * static_cast<int>(s.size()); };
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        int firstRoom;
        int room;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"none", {}, 1000, 1000, {}},
        {"one", {"a.gam"}, 1000, 1000, {"a.gam"}},
        {"three on one line", {"a.gam", "b.gam", "c.gam"}, 1000, 1000, {"a.gam, b.gam, c.gam"}},
        {"the fourth on the next, without a separator",
         {"a.gam", "b.gam", "c.gam", "d.gam"},
         1000,
         1000,
         {"a.gam, b.gam, c.gam, ", "d.gam"}},
        {"seven", {"1", "2", "3", "4", "5", "6", "7"}, 1000, 1000, {"1, 2, 3, ", "4, 5, 6, ", "7"}},
        {"a path that would pass the edge starts a line",
         {"/games/one.gam", "/games/two.gam"},
         200,
         200,
         {"/games/one.gam, ", "/games/two.gam"}},
        {"a path longer than a line is broken",
         {"/a/very/long/path/x.gam", "b.gam"},
         100,
         120,
         {"/a/very/lo", "ng/path/x.ga", "m, b.gam"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileLines(c.paths, tenEach, c.firstRoom, c.room), c.lines) << c.what;
    }
}

TEST(StatPageFiles, BrokenPathsKeepTheirCharactersWhole) {
    const TextWidth perCharacter = [](const std::string& s) {
        int n = 0;
        for (unsigned char ch : s) {
            n += (ch & 0xC0) != 0x80;
        }
        return 10 * n;
    };
    const std::vector<std::string> lines = fileLines({"ééééé"}, perCharacter, 30, 30);
    EXPECT_EQ(lines, (std::vector<std::string>{"ééé", "éé"}));
}

}  // namespace
