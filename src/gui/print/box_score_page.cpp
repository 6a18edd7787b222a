#include "gui/print/box_score_page.h"

#include <QPainter>
#include <QStringList>
#include <array>

#include "core/scoring/foul_summary.h"
#include "desktop/platform/local_text.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"
#include "gui/print/game_flow_block.h"
#include "gui/print/page_header.h"

namespace box_score {
namespace {

constexpr int kTextWeight = 600;
constexpr int kTitleWeight = 700;
const QColor kDarkGreen(0, 89, 0);
constexpr int kTabOrigin = 1;
constexpr int kDoubleZeroShift = 2;  // "00" stands this much further right
constexpr int kFirstLineBoxes = 3;   // P1..P3 on a row's first line, P4..P6 on its second
constexpr double kSecondLine = 1.5;  // in g, below the row's top
constexpr double kRowRule = 2.8;     // in g, the thin line between two players
constexpr double kFgRule = 1.9;      // in s, the line over a block's figure columns
constexpr int kTechnicalBox = 3;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

struct Pens {
    QPen thin;
    QPen thick;
    QPen red;
    QPen green;
};

Pens pensFor(const Tools& t) {
    return {QPen(Qt::black, t.thinPen), QPen(Qt::black, t.thickPen), QPen(Qt::red, t.crossPen),
            QPen(kDarkGreen, t.crossPen)};
}

// Everything one page draws with.
struct Sheet {
    const Fonts& fonts;
    const Pens& pens;
    const Geometry& geo;
    int width;
};

int secondLine(const Measures& m) {
    return static_cast<int>(kSecondLine * m.g);
}

void drawHeader(QPainter& p, const Sheet& page, const PageView& v) {
    const Measures& m = page.geo.measures();
    p.setFont(page.fonts.small);
    page_header::draw(p, page.width, m.s, v.pageNumber, v.date);
    const GameHeader& h = v.game.header;
    page_header::drawIndented(p, 3 * m.s,
                              text(gameLine(h, fromQt(localDate(h.year, h.month, h.day)))));
    p.setFont(page.fonts.title);
    drawTextCentred(p, 0, page.width, page.geo.titleTop(), text(v.game.team(v.page.side).teamName));
}

void drawStacked(QPainter& p, int left, int width, int top, int step, const char* letters) {
    for (int i = 0; letters[i] != '\0'; ++i) {
        drawTextCentred(p, left, width, top + i * step, QString(QLatin1Char(letters[i])));
    }
}

// The sub-headings of one block: "FG" over the 2's and 3's, the stacked FTA and FTM, TP.
void drawBlockHeading(QPainter& p, const Sheet& page, int block) {
    const Geometry& g = page.geo;
    const Measures& m = g.measures();
    const int A = g.tableTop();
    const int D = g.blockLeft(block);
    const int col = g.columnWidth();
    const int fgRule = A + static_cast<int>(kFgRule * m.s);
    const int bottom = g.ruleY();
    p.setFont(page.fonts.small);
    p.setPen(page.pens.thin);
    drawTextCentred(p, D, 7 * m.l, A + 2 * m.s + m.s / 3, QStringLiteral("FG"));
    p.drawLine(D, fgRule, D + g.blockWidth(), fgRule);
    const int fgSplit = A + 3 * m.s + m.s / 2;
    p.drawLine(D, fgSplit, D + 7 * m.l, fgSplit);
    p.drawLine(D, A, D, bottom);
    p.drawLine(D + 7 * m.l, A + 2 * m.s, D + 7 * m.l, bottom);
    p.drawLine(g.blockColumn(block, 1), fgSplit, g.blockColumn(block, 1), bottom);
    for (int column : {3, 4}) {
        p.drawLine(g.blockColumn(block, column), fgRule, g.blockColumn(block, column), bottom);
    }
    const int labels = A + 4 * m.s;
    drawTextCentred(p, g.blockColumn(block, 0), col, labels, QStringLiteral("2's"));
    drawTextCentred(p, g.blockColumn(block, 1), col, labels, QStringLiteral("3's"));
    drawStacked(p, g.blockColumn(block, 2), col, A + 2 * m.s, m.s, "FTA");
    drawStacked(p, g.blockColumn(block, 3), col, A + 2 * m.s, m.s, "FTM");
    drawTextCentred(p, g.blockColumn(block, 4), col, labels, QStringLiteral("TP"));
}

void drawHeadings(QPainter& p, const Sheet& page, const std::vector<Block>& blocks) {
    const Geometry& g = page.geo;
    const int top = g.headingTop();
    p.setFont(page.fonts.body);
    drawTextCentred(p, g.left(), g.positionWidth(), top, QStringLiteral("Pos"));
    drawTextCentred(p, g.nameLeft(), g.numberLeft() - g.nameLeft(), top,
                    QStringLiteral("Player's Name"));
    drawTextCentred(p, g.numberLeft(), g.numberWidth(), top, QStringLiteral("No"));
    drawTextCentred(p, g.foulsLeft(), g.foulsWidth(), top, QStringLiteral("Fouls"));
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        p.setFont(page.fonts.body);
        drawTextCentred(p, g.blockLeft(static_cast<int>(b)), g.blockWidth(), top,
                        text(blocks[b].title));
        drawBlockHeading(p, page, static_cast<int>(b));
    }
    p.setPen(page.pens.thick);
    p.drawLine(g.left(), g.ruleY(), g.right(), g.ruleY());
}

// "Floor" over MIN and +/-, the labels on the line of the blocks' "TP".
void drawFloorHeading(QPainter& p, const Sheet& page) {
    const Geometry& g = page.geo;
    const Measures& m = g.measures();
    const int A = g.tableTop();
    const int fgRule = A + static_cast<int>(kFgRule * m.s);
    const int labels = A + 4 * m.s;
    p.setFont(page.fonts.body);
    drawTextCentred(p, g.floorLeft(), g.floorWidth(), g.headingTop(), QStringLiteral("Floor"));
    p.setFont(page.fonts.small);
    p.setPen(page.pens.thin);
    p.drawLine(g.floorLeft(), fgRule, g.right(), fgRule);
    if (g.floorMinutes()) {
        drawTextCentred(p, g.floorLeft(), g.minutesWidth(), labels, QStringLiteral("MIN"));
    }
    if (g.floorPlusMinus()) {
        drawTextCentred(p, g.plusMinusLeft(), g.columnWidth(), labels, QStringLiteral("+/-"));
    }
}

QString timeText(const std::optional<int>& tenths) {
    return tenths ? text(floorTimeText(*tenths)) : QString();
}

// A row's MIN and +/-, blank for a player never on the floor.
void drawFloorFigures(QPainter& p, const Sheet& page, int y, const QString& minutes,
                      const QString& plusMinus) {
    const Geometry& g = page.geo;
    if (!g.hasFloor()) {
        return;
    }
    p.setFont(page.fonts.body);
    p.setPen(page.pens.thin);
    const int top = y + g.measures().g;
    if (g.floorMinutes()) {
        drawTextCentred(p, g.floorLeft(), g.minutesWidth(), top, minutes);
    }
    if (g.floorPlusMinus()) {
        drawTextCentred(p, g.plusMinusLeft(), g.columnWidth(), top, plusMinus);
    }
}

void drawPlayerFloor(QPainter& p, const Sheet& page, int y, const PageView& v,
                     const Player& player) {
    const OnFloorFigures* f =
        v.floor ? playerFigures(*v.floor, v.page.side, player.name.str()) : nullptr;
    drawFloorFigures(p, page, y, f ? timeText(f->tenths) : QString(),
                     f ? text(plusMinusText(f->plusMinus())) : QString());
}

void drawCross(QPainter& p, int left, int top, const Measures& m) {
    p.drawLine(left, top, left + 2 * m.l, top + m.g);
    p.drawLine(left, top + m.g, left + 2 * m.l, top);
}

void drawFouls(QPainter& p, const Sheet& page, int y, const FoulSummary& fouls) {
    const Geometry& g = page.geo;
    const Measures& m = g.measures();
    p.setPen(page.pens.red);
    for (int k = 0; k < fouls.personal; ++k) {
        const bool first = k < kFirstLineBoxes;
        drawCross(p, g.foulBox(first ? k : k - kFirstLineBoxes), first ? y : y + secondLine(m), m);
    }
    p.setPen(page.pens.green);
    for (int t = 0; t < fouls.technical; ++t) {
        drawCross(p, g.foulBox(kTechnicalBox), t == 0 ? y : y + secondLine(m), m);
    }
}

void drawBoxLabels(QPainter& p, const Sheet& page, int y) {
    const Geometry& g = page.geo;
    std::array<int, Geometry::kFoulBoxes> stops{};
    for (int b = 0; b < Geometry::kFoulBoxes; ++b) {
        stops[static_cast<std::size_t>(b)] = g.foulBox(b);
    }
    p.setFont(page.fonts.small);
    p.setPen(page.pens.thin);
    drawTabbedText(p, g.left(), y, QStringLiteral("\tP1\tP2\tP3\tT1"), stops, 0);
    drawTabbedText(p, g.left(), y + secondLine(g.measures()), QStringLiteral("\tP4\tP5\tP6\tT2"),
                   stops, 0);
}

// Each figure where "%3d" at its tab stop puts it: after the spaces that pad it to three
// characters. Spaces are narrower than digits, so the figure keeps clear of the next line.
void drawFigures(QPainter& p, const Sheet& page, int block, int top, const ShotSummary& f) {
    const std::array<int, Geometry::kFigureColumns> values{
        f.madeTwos, f.madeThrees, f.freeThrowsAttempted, f.freeThrowsMade, f.points};
    for (int c = 0; c < Geometry::kFigureColumns; ++c) {
        const int value = values[static_cast<std::size_t>(c)];
        const QString number = QString::number(value);
        const QString field = QString::asprintf("%3d", value);
        const QString padding = field.left(field.size() - number.size());
        drawTextTop(p, page.geo.blockColumn(block, c) + p.fontMetrics().horizontalAdvance(padding),
                    top, number);
    }
}

void drawBlocks(QPainter& p, const Sheet& page, int y, const std::vector<ShotSummary>& figures) {
    p.setFont(page.fonts.body);
    for (std::size_t b = 0; b < figures.size(); ++b) {
        drawFigures(p, page, static_cast<int>(b), y + page.geo.measures().g, figures[b]);
    }
}

void drawPlayer(QPainter& p, const Sheet& page, int y, const Player& player,
                const std::vector<GameEvent>& events, const std::vector<Block>& blocks) {
    const Geometry& g = page.geo;
    const Measures& m = g.measures();
    p.setFont(page.fonts.body);
    p.setPen(page.pens.thin);
    // "  %s\t%s\t%2d" at its tab stops, each part kept inside its column.
    const QStringList parts = text(playerText(player)).split(QLatin1Char('\t'));
    const int nameLeft = kTabOrigin + g.nameLeft();
    const int numberLeft =
        kTabOrigin + g.numberLeft() + (player.number == kNumberDoubleZero ? kDoubleZeroShift : 0);
    drawColumnText(p, g.left(), nameLeft - g.left(), y + m.g, parts[0], ColumnAlign::Left);
    drawColumnText(p, nameLeft, g.numberLeft() - m.l / 2 - nameLeft, y + m.g, parts[1],
                   ColumnAlign::Left);
    drawTextTop(p, numberLeft, y + m.g, parts[2]);
    drawBoxLabels(p, page, y);
    drawBlocks(p, page, y, blockFigures(player.name, events, blocks));
    drawFouls(p, page, y, foulSummary(player.name, events));
}

// Under a thick rule where the rule between two players lies: "Team Totals" in the name
// column, the fouls as figures in theirs.
void drawTeamLine(QPainter& p, const Sheet& page, int y, const TeamLine& line) {
    const Geometry& g = page.geo;
    const Measures& m = g.measures();
    const int rule = y - g.rowHeight() + static_cast<int>(kRowRule * m.g);
    p.setPen(page.pens.thick);
    p.drawLine(g.left(), rule, g.right(), rule);
    p.setFont(page.fonts.body);
    p.setPen(page.pens.thin);
    const int nameLeft = kTabOrigin + g.nameLeft();
    drawColumnText(p, nameLeft, g.numberLeft() - m.l / 2 - nameLeft, y + m.g,
                   QString::fromLatin1(kTeamTotals), ColumnAlign::Left);
    drawTextCentred(p, g.foulsLeft(), g.foulsWidth(), y + m.g, text(teamFoulsText(line.fouls)));
    drawBlocks(p, page, y, line.figures);
}

void drawFinalScore(QPainter& p, const Sheet& page, int y, const Game& game) {
    const Measures& m = page.geo.measures();
    const QString home = text(game.header.homeTeamName);
    const QString visitor = text(game.header.visitorTeamName);
    p.setFont(page.fonts.body);
    p.setPen(page.pens.thin);
    const QFontMetrics metrics = p.fontMetrics();
    const int nameLeft =
        page.geo.left() + metrics.horizontalAdvance(QString::fromLatin1(kFinalScorePrefix));
    // "%-25s %d" lines the two scores up on a fixed-pitch printer; here they share the
    // column after the longer name.
    const int scoreLeft =
        nameLeft + std::max(metrics.horizontalAdvance(home), metrics.horizontalAdvance(visitor)) +
        metrics.horizontalAdvance(QStringLiteral("  "));
    drawTextTop(p, page.geo.left(), y + m.g, QString::fromLatin1(kFinalScorePrefix) + home);
    drawTextTop(p, scoreLeft, y + m.g, QString::number(scoreOf(game.homeEvents)));
    drawTextTop(p, nameLeft, y + 2 * m.g, visitor);
    drawTextTop(p, scoreLeft, y + 2 * m.g, QString::number(scoreOf(game.visitorEvents)));
}

void drawFrame(QPainter& p, const Sheet& page, int bottom) {
    const Geometry& g = page.geo;
    p.setPen(page.pens.thick);
    const int top = g.tableTop();
    p.drawLine(g.left(), top, g.right(), top);
    p.drawLine(g.left(), bottom, g.right(), bottom);
    p.drawLine(g.left(), top, g.left(), bottom);
    p.drawLine(g.right(), top, g.right(), bottom);
    for (const ColumnLine& line : g.columnLines()) {
        p.setPen(line.thick ? page.pens.thick : page.pens.thin);
        p.drawLine(line.x, line.top, line.x, bottom);
    }
}

}  // namespace

Fonts fontsFor(const Tools& t) {
    return {arialFont(t.body, kTextWeight), arialFont(t.small, kTextWeight),
            arialFont(t.title, kTitleWeight)};
}

Measures measure(QPainter& painter, const Fonts& fonts) {
    const QFontMetrics small(fonts.small, painter.device());
    const QFontMetrics body(fonts.body, painter.device());
    return {small.height(), body.height(), body.horizontalAdvance(QStringLiteral("00")) / 2};
}

int flowBlockHeight(QPainter& painter, const Fonts& fonts) {
    return game_flow_block::height(QFontMetrics(fonts.small, painter.device()).height());
}

namespace {

// The layout of the page; with the floor block, the fonts are made smaller where the table
// would otherwise reach past the right margin.
Geometry pageGeometry(QPainter& p, const QRect& pageRect, const PageView& v, int blocks,
                      Tools& tools) {
    const bool minutes = v.floor && v.floor->known && v.floor->minutesKnown;
    const bool plusMinus = v.floor && v.floor->known;
    const auto make = [&] {
        const Fonts fonts = fontsFor(tools);
        Geometry geo(pageRect.width(), pageRect.height(), measure(p, fonts), blocks,
                     v.flow ? flowBlockHeight(p, fonts) : 0);
        geo.setFloor(minutes, plusMinus);
        return geo;
    };
    Geometry geo = make();
    const int room = pageRect.width() - geo.left();
    if (geo.hasFloor() && geo.right() > room && geo.right() > geo.left()) {
        const int narrowed = static_cast<int>(static_cast<long long>(pageRect.width()) *
                                              (room - geo.left()) / (geo.right() - geo.left()));
        tools = toolsFor(narrowed, v.game.usesHalves);
        geo = make();
    }
    return geo;
}

}  // namespace

void render(QPainter& p, const QRect& pageRect, const PageView& v) {
    p.save();
    p.translate(pageRect.topLeft());
    p.setBackgroundMode(Qt::TransparentMode);
    p.setBrush(Qt::NoBrush);
    const bool halves = v.game.usesHalves;
    Tools tools = toolsFor(pageRect.width(), halves);
    const std::vector<GameEvent>& events = v.game.events(v.page.side);
    const std::vector<GameEvent> folded = foldOvertime(events);
    const std::vector<Block> blocks = blocksFor(halves, hasOvertime(events));
    const Geometry geo = pageGeometry(p, pageRect, v, static_cast<int>(blocks.size()), tools);
    const Fonts fonts = fontsFor(tools);
    const Pens pens = pensFor(tools);
    const Sheet page{fonts, pens, geo, pageRect.width()};

    drawHeader(p, page, v);
    if (v.flow) {
        p.setFont(fonts.small);
        p.setPen(pens.thin);
        game_flow_block::draw(p, geo.left(), geo.right(), geo.loweredTop(), *v.flow, v.game);
    }
    drawHeadings(p, page, blocks);
    if (geo.hasFloor()) {
        drawFloorHeading(p, page);
    }
    const auto& players = v.game.team(v.page.side).roster.players;
    const int last = static_cast<int>(players.size()) - 1;
    int y = geo.firstRowTop();
    for (int i = v.page.firstPlayer; i < v.page.firstPlayer + v.page.playerCount; ++i) {
        drawPlayer(p, page, y, players[static_cast<std::size_t>(i)], folded, blocks);
        drawPlayerFloor(p, page, y, v, players[static_cast<std::size_t>(i)]);
        if (i != last) {
            p.setPen(pens.thin);
            const int rule = y + static_cast<int>(kRowRule * geo.measures().g);
            p.drawLine(geo.left(), rule, geo.right(), rule);
        }
        y += geo.rowHeight();
    }
    if (v.page.totals) {
        drawTeamLine(p, page, y, teamLine(players, folded, blocks));
        if (v.floor) {
            const TeamFloor team = teamFloor(*v.floor, v.page.side);
            drawFloorFigures(p, page, y, timeText(team.tenths),
                             text(plusMinusText(team.plusMinus)));
        }
        y += geo.rowHeight();
    }
    drawFrame(p, page, y);
    drawFinalScore(p, page, y, v.game);
    p.restore();
}

}  // namespace box_score
