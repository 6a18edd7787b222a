#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/game.h"
#include "core/scoring/foul_summary.h"
#include "core/scoring/shot_summary.h"

// The printed box score's page arithmetic and texts. Every measure is in device units of
// the page; the few font measures the layout needs come in as Measures.
namespace box_score {

// Which team the box score prints; the values are those the print dialog stores.
enum class TeamChoice { Visitor = 0, Home = 1, Both = 2 };

// Font heights and pen widths, all from the page width.
struct Tools {
    int body = 0;
    int small = 0;
    int title = 0;
    int thinPen = 0;
    int thickPen = 0;
    int crossPen = 0;  // the red and the green crosses
};
Tools toolsFor(int pageWidth, bool usesHalves);

// What the layout needs of the fonts.
struct Measures {
    int s = 0;  // the height of "W" in the small font
    int g = 0;  // the height of "00" in the body font
    int l = 0;  // half the width of "00" in the body font
};

// The period of the block that sums all the others.
constexpr int kTotalsPeriod = -1;
// Overtime periods are all counted as this one.
constexpr int kOvertimePeriod = 4;

// One block of figure columns: its title and the period whose figures it shows.
struct Block {
    std::string title;
    int period = 0;
};
// Quarters (or halves), "Over Time" when there is overtime, then "Game Totals".
std::vector<Block> blocksFor(bool usesHalves, bool hasOvertime);

// The events with every overtime period counted as the first overtime.
std::vector<GameEvent> foldOvertime(const std::vector<GameEvent>& events);
bool hasOvertime(const std::vector<GameEvent>& events);
// The player's figures for each block, the totals block summing the others. events are
// already folded.
std::vector<ShotSummary> blockFigures(std::string_view name, const std::vector<GameEvent>& events,
                                      const std::vector<Block>& blocks);

// The team totals row: the sum of the players' lines, block by block and box by box.
struct TeamLine {
    std::vector<ShotSummary> figures;
    FoulSummary fouls;  // may pass the boxes of one player
};
TeamLine teamLine(const std::vector<Player>& players, const std::vector<GameEvent>& events,
                  const std::vector<Block>& blocks);
inline constexpr const char* kTeamTotals = "Team Totals";
// "P 14   T 1": the fouls the players' boxes show, in the fouls column.
std::string teamFoulsText(const FoulSummary& fouls);

// A column line of the figure blocks: every fifth is thick and runs from the table's top.
struct ColumnLine {
    int x = 0;
    int top = 0;
    bool thick = false;
};

// Where everything of one page lies.
class Geometry {
public:
    static constexpr int kFigureColumns = 5;
    static constexpr int kFoulBoxes = 4;  // P1/P4, P2/P5, P3/P6, T1/T2

    // lowered moves the table down by that much, making room under the page's title.
    Geometry(int pageWidth, int pageHeight, const Measures& measures, int blockCount,
             int lowered = 0);

    const Measures& measures() const { return m_; }
    int left() const { return q_; }  // q, also the "Pos" column
    int positionWidth() const;
    int nameLeft() const { return q_ + positionWidth(); }
    int numberLeft() const { return nameEnd_; }  // m, where the name column ends
    int numberWidth() const { return 2 * m_.l; }
    int foulsLeft() const { return nameEnd_ + 4 * m_.l; }
    int foulsWidth() const { return 12 * m_.l; }
    int foulBox(int box) const { return foulsLeft() + 3 * m_.l * box; }
    int boxWidth() const { return 2 * m_.l; }
    int blockLeft(int block) const;
    int blockColumn(int block, int column) const;
    int blockWidth() const;
    int columnWidth() const;
    int right() const { return blockLeft(blockCount_); }

    int titleTop() const { return 4 * m_.g; }
    int tableTop() const { return 6 * m_.g + lowered_; }  // A
    // Where the room made by lowered starts, under the title.
    int loweredTop() const { return 6 * m_.g; }
    int headingTop() const { return tableTop() + m_.g / 4; }
    int ruleY() const { return tableTop() + 4 * m_.s + m_.g; }  // under the headings
    int firstRowTop() const;
    int rowHeight() const { return 3 * m_.g; }
    // The lowest row top a page takes; a row further down goes to the next page.
    int lastRowTop() const { return pageHeight_ - 6 * m_.g; }
    // Rows from firstRowTop() down to lastRowTop(); at least one, so that every page
    // moves the printout on however small the page.
    int rowsPerPage() const;

    std::vector<ColumnLine> columnLines() const;

private:
    int pageHeight_;
    Measures m_;
    int blockCount_;
    int lowered_;
    int q_;
    int nameEnd_;
};

// One page of the printout: which team, which of its roster players, and whether the team
// totals row follows them.
struct Page {
    Side side = Side::Home;
    int firstPlayer = 0;
    int playerCount = 0;
    bool totals = false;
};
// The pages in print order: "Both" prints the home team's pages first. The team totals row
// takes the row after the last player, on a page of its own when his page is full. A team
// with no players still gets its page, with header, totals and final score.
// firstPageRows, when given, is what the printout's first page holds.
std::vector<Page> pagePlan(TeamChoice choice, int homePlayers, int visitorPlayers, int rowsPerPage,
                           int firstPageRows = 0);

// "%s vs %s ,scored on DATE at %d:" with the minute as two digits; the date as shown.
std::string gameLine(const GameHeader& header, const std::string& date);
// "  %s\t%s\t" with the position letter and the name, then the number ("%2d" or "00").
std::string playerText(const Player& player);
// The two final-score lines: "Final Score, %-25s %d" for home, "%-25s %d" for the visitors,
// the second indented by the width of kFinalScorePrefix.
inline constexpr const char* kFinalScorePrefix = "Final Score, ";
std::string finalScoreText(const std::string& teamName, int score);

}  // namespace box_score
