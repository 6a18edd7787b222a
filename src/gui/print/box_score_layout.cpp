#include "gui/print/box_score_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/records/text_codec.h"

namespace box_score {
namespace {

constexpr int kQuarterWidthDivisor = 75;
constexpr int kHalvesWidthDivisor = 65;
constexpr double kSmallScale = 0.75;
constexpr double kTitleScale = 1.25;
constexpr double kThinPenScale = 0.1;
constexpr double kThickPenScale = 0.2;
constexpr int kMarginPercent = 3;
constexpr double kPositionWidth = 4.2;  // in l
constexpr int kNameEnd = 22;            // m = q + 22 l
constexpr int kBlocksStart = 17;        // the first block at m + 17 l
constexpr double kColumnWidth = 3.5;    // in l
constexpr double kRuleGap = 0.25;       // in g, between the rule and the first row
constexpr int kNameWidth = 25;          // the final score's "%-25s"

constexpr int kQuarters = 4;
constexpr int kHalfStep = 2;  // halves are stored as periods 0 and 2
const std::array<const char*, kQuarters> kOrdinals{"1st", "2nd", "3rd", "4th"};

int scaled(double factor, int value) {
    return static_cast<int>(factor * value);
}

ShotSummary& operator+=(ShotSummary& sum, const ShotSummary& s) {
    sum.madeTwos += s.madeTwos;
    sum.madeThrees += s.madeThrees;
    sum.freeThrowsAttempted += s.freeThrowsAttempted;
    sum.freeThrowsMade += s.freeThrowsMade;
    sum.points += s.points;
    return sum;
}

std::string printed(const char* format, int value) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

}  // namespace

Tools toolsFor(int pageWidth, bool usesHalves) {
    Tools t;
    t.body = pageWidth / (usesHalves ? kHalvesWidthDivisor : kQuarterWidthDivisor);
    t.small = scaled(kSmallScale, t.body);
    t.title = scaled(kTitleScale, t.body);
    t.thinPen = scaled(kThinPenScale, t.body);
    t.thickPen = scaled(kThickPenScale, t.body);
    t.crossPen = t.thickPen;
    return t;
}

std::vector<Block> blocksFor(bool usesHalves, bool overtime) {
    std::vector<Block> blocks;
    if (usesHalves) {
        for (int half = 0; half < kQuarters / kHalfStep; ++half) {
            blocks.push_back({std::string(kOrdinals[static_cast<std::size_t>(half)]) + " Half",
                              half * kHalfStep});
        }
    } else {
        for (int quarter = 0; quarter < kQuarters; ++quarter) {
            blocks.push_back(
                {std::string(kOrdinals[static_cast<std::size_t>(quarter)]) + " Quarter", quarter});
        }
    }
    if (overtime) {
        blocks.push_back({"Over Time", kOvertimePeriod});
    }
    blocks.push_back({"Game Totals", kTotalsPeriod});
    return blocks;
}

std::vector<GameEvent> foldOvertime(const std::vector<GameEvent>& events) {
    std::vector<GameEvent> folded = events;
    for (GameEvent& e : folded) {
        e.period = std::min<std::int16_t>(e.period, kOvertimePeriod);
    }
    return folded;
}

bool hasOvertime(const std::vector<GameEvent>& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const GameEvent& e) { return e.period >= kOvertimePeriod; });
}

std::vector<ShotSummary> blockFigures(std::string_view name, const std::vector<GameEvent>& events,
                                      const std::vector<Block>& blocks) {
    std::vector<ShotSummary> figures;
    ShotSummary totals;
    for (const Block& block : blocks) {
        if (block.period == kTotalsPeriod) {
            figures.push_back(totals);
        } else {
            figures.push_back(shotSummary(name, events, block.period));
            totals += figures.back();
        }
    }
    return figures;
}

TeamLine teamLine(const std::vector<Player>& players, const std::vector<GameEvent>& events,
                  const std::vector<Block>& blocks) {
    TeamLine line{std::vector<ShotSummary>(blocks.size()), {}};
    for (const Player& player : players) {
        const std::vector<ShotSummary> figures = blockFigures(player.name, events, blocks);
        for (std::size_t b = 0; b < figures.size(); ++b) {
            line.figures[b] += figures[b];
        }
        const FoulSummary fouls = foulSummary(player.name, events);
        line.fouls.personal += fouls.personal;
        line.fouls.technical += fouls.technical;
    }
    return line;
}

std::string teamFoulsText(const FoulSummary& fouls) {
    return "P " + std::to_string(fouls.personal) + "   T " + std::to_string(fouls.technical);
}

Geometry::Geometry(int pageWidth, int pageHeight, const Measures& measures, int blockCount,
                   int lowered)
    : pageHeight_(pageHeight),
      m_(measures),
      blockCount_(blockCount),
      lowered_(lowered),
      q_(pageWidth * kMarginPercent / 100),
      nameEnd_(q_ + kNameEnd * measures.l) {}

int Geometry::positionWidth() const {
    return scaled(kPositionWidth, m_.l);
}

int Geometry::blockLeft(int block) const {
    return nameEnd_ + kBlocksStart * m_.l +
           static_cast<int>(kColumnWidth * kFigureColumns * m_.l * block);
}

int Geometry::blockColumn(int block, int column) const {
    return blockLeft(block) + static_cast<int>(kColumnWidth * m_.l * column);
}

int Geometry::blockWidth() const {
    return static_cast<int>(kColumnWidth * kFigureColumns * m_.l);
}

int Geometry::columnWidth() const {
    return scaled(kColumnWidth, m_.l);
}

int Geometry::firstRowTop() const {
    return ruleY() + scaled(kRuleGap, m_.g);
}

int Geometry::rowsPerPage() const {
    const int room = lastRowTop() - firstRowTop();
    return room < 0 || rowHeight() <= 0 ? 1 : room / rowHeight() + 1;
}

std::vector<ColumnLine> Geometry::columnLines() const {
    std::vector<ColumnLine> lines;
    const int thinTop = ruleY();
    for (int i = 0; i < kFigureColumns * blockCount_; ++i) {
        const bool thick = i % kFigureColumns == 0;
        lines.push_back({nameEnd_ + kBlocksStart * m_.l + static_cast<int>(kColumnWidth * m_.l * i),
                         thick ? tableTop() : thinTop, thick});
    }
    return lines;
}

std::vector<Page> pagePlan(TeamChoice choice, int homePlayers, int visitorPlayers, int rowsPerPage,
                           int firstPageRows) {
    std::vector<Page> pages;
    const auto addTeam = [&](Side side, int players) {
        const int rows = players + 1;  // the totals row last
        int first = 0;
        do {
            const int room = pages.empty() && firstPageRows > 0 ? firstPageRows : rowsPerPage;
            const int count = std::min(room, rows - first);
            const bool totals = first + count == rows;
            pages.push_back({side, first, totals ? count - 1 : count, totals});
            first += count;
        } while (first < rows);
    };
    if (choice != TeamChoice::Visitor) {
        addTeam(Side::Home, homePlayers);
    }
    if (choice != TeamChoice::Home) {
        addTeam(Side::Visitor, visitorPlayers);
    }
    return pages;
}

std::string gameLine(const GameHeader& h, const std::string& date) {
    return h.homeTeamName + " vs " + h.visitorTeamName + " ,scored on " + date + " at " +
           std::to_string(h.hour) + ":" + printed("%02d", h.minute);
}

std::string playerText(const Player& player) {
    return "  " + positionLetter(player.position) + "\t" + player.name + "\t" +
           paddedNumberText(player.number);
}

std::string finalScoreText(const std::string& teamName, int score) {
    const int pad = std::max(0, kNameWidth - text_codec::characterCount(teamName));
    return teamName + std::string(static_cast<std::size_t>(pad), ' ') + " " + std::to_string(score);
}

}  // namespace box_score
