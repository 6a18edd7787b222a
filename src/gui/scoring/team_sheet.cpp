#include "gui/scoring/team_sheet.h"

#include "gui/scoring/scoring_text.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <vector>

#include "core/records/period.h"
#include "core/scoring/foul_summary.h"
#include "core/scoring/sheet_figures.h"
#include "core/scoring/shot_summary.h"
#include "desktop/platform/local_text.h"
#include "desktop/platform/record_text.h"
#include "desktop/widgets/column_text.h"
#include "desktop/widgets/gdi_text.h"

namespace team_sheet {
namespace {

constexpr int kFontAHeight = 16;
constexpr int kFontAWeight = 600;
constexpr int kFontBHeight = 14;
constexpr int kFontBWeight = 500;
constexpr int kTextX = 3;
constexpr int kRowTextOffset = 7;
constexpr int kFiguresShiftX = 120;
constexpr int kDoubleZeroNameStop = 192;
// The name stands at the first stop and ends clear of the column line before the number.
constexpr int kNameLeft = kTabOrigin + kTextStops[0];
constexpr int kNameClearance = 2;
constexpr int kNameWidth = kColumnLines[1] - kNameClearance - kNameLeft;
constexpr int kLastLineX = 546;
const QColor kDarkGreen(0, 89, 0);
constexpr int kCrossPenWidth = 2;
constexpr int kCrossSize = 12;
constexpr int kSecondLine = 18;  // P4..P6 and T2 lie this far below the row top
constexpr int kFirstLine = 2;
constexpr int kTechnicalLeft = 290;
constexpr int kTechnicalRight = 302;

QRect band(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void drawLogo(QPainter& p, const QRect& client, const View& v) {
    const QImage& logo = v.logo;
    if (logo.isNull()) {
        return;
    }
    switch (v.game.team(v.side).logoMode) {
        case logo_mode::kFit:
            p.drawImage(QRect(QPoint(0, 0), client.size()), logo);
            break;
        case logo_mode::kCenter:
            p.drawImage(client.width() / 2 - logo.width() / 2,
                        client.height() / 2 - logo.height() / 2, logo);
            break;
        default:
            for (int y = 0; y < client.height() + v.scroll.y(); y += logo.height()) {
                for (int x = 0; x < client.width() + v.scroll.x(); x += logo.width()) {
                    p.drawImage(x, y, logo);
                }
            }
            break;
    }
}

QString dateText(const GameHeader& h) {
    return localDate(h.year, h.month, h.day);
}

void drawHeadingBoxes(QPainter& p, const Layout& l, const Team& team, const GameHeader& header,
                      int width) {
    const std::array<std::pair<QString, QString>, 3> boxes{{
        {QCoreApplication::translate("TeamSheet", "Team:"), QString::fromStdString(team.teamName)},
        {QCoreApplication::translate("TeamSheet", "Coach:"), QString::fromStdString(team.coach)},
        {QCoreApplication::translate("TeamSheet", "Date:"), dateText(header)},
    }};
    for (int r = 0; r < 3; ++r) {
        const auto& [label, value] = boxes[static_cast<std::size_t>(r)];
        p.drawRect(QRect(0, r * l.boxHeight, width - 1, l.boxHeight - 1));
        drawTextTop(p, kTextX, l.boxTextTop(r), label);
        drawTextTop(p, 6 + p.fontMetrics().horizontalAdvance(label), l.boxTextTop(r), value);
    }
}

void drawTableHeading(QPainter& p, const Layout& l, int width) {
    const QString heading = QCoreApplication::translate("TeamSheet", "Pos\tPlayer's Name\tNo.");
    const int headingHeight = p.fontMetrics().height();
    drawTabbedText(p, kTextX, l.headingY + 22 - headingHeight / 2, heading, kTextStops, kTabOrigin);
    const int foulsLeft = kTextStops[2];
    const int foulsWidth = kTextStops[3] - kTextStops[2];
    drawTextCentred(p, foulsLeft, foulsWidth, l.headingY + 11,
                    QCoreApplication::translate("TeamSheet", "Personal"));
    drawTextCentred(p, foulsLeft, foulsWidth, l.headingY + 11 + headingHeight,
                    QCoreApplication::translate("TeamSheet", "Fouls"));
    p.drawLine(0, l.tableTop + 49, width, l.tableTop + 49);
}

// Letters one under the other, 9 pixels apart. The capitals of the current font can be as
// tall as the step, so that "F" over "T" reads "E"; they are drawn small enough to leave a
// clear row between them.
void drawStacked(QPainter& p, int left, int top, const char* letters) {
    constexpr int kLineStep = 9;
    constexpr int kGap = 2;
    const QFont saved = p.font();
    QFont small = saved;
    while (small.pixelSize() > 1 && QFontMetrics(small).capHeight() > kLineStep - kGap) {
        small.setPixelSize(small.pixelSize() - 1);
    }
    p.setFont(small);
    for (int i = 0; letters[i] != '\0'; ++i) {
        drawTextCentred(p, left, 24, top + i * kLineStep, QString(QLatin1Char(letters[i])));
    }
    p.setFont(saved);
}

void drawFigureBlock(QPainter& p, int x0, int T, const QString& title, const QFont& a,
                     const QFont& b) {
    p.setFont(b);
    p.drawLine(x0 - 2, T + 17, x0 + 118, T + 17);
    drawTextCentred(p, x0, 46, T + 20, QStringLiteral("FG"));
    p.drawLine(x0 - 2, T + 33, x0 + 46, T + 33);
    drawTextCentred(p, x0, 23, T + 34, QStringLiteral("2's"));
    drawTextCentred(p, x0 + 24, 22, T + 34, QStringLiteral("3's"));
    p.drawLine(x0 + 23, T + 33, x0 + 23, T + 50);
    for (int dx : {46, 70, 94}) {
        p.drawLine(x0 + dx, T + 18, x0 + dx, T + 50);
    }
    drawStacked(p, x0 + 46, T + 17, "FTA");
    drawStacked(p, x0 + 70, T + 17, "FTM");
    drawTextCentred(p, x0 + 94, 24, T + 27, QStringLiteral("TP"));
    p.setFont(a);
    drawTextCentred(p, x0 + 59, 0, T + 1, title);
}

// The floor block's columns, left to right: the label and width of each shown.
struct FloorColumn {
    QString label;
    int width;
};

std::vector<FloorColumn> floorColumnsOf(FloorColumns shown) {
    std::vector<FloorColumn> columns;
    if (shown.minutes) {
        columns.push_back({QStringLiteral("MIN"), kMinutesWidth});
    }
    if (shown.plusMinus) {
        columns.push_back({QStringLiteral("+/-"), kPlusMinusWidth});
    }
    return columns;
}

void drawFloorHeading(QPainter& p, int T, FloorColumns shown, const QFont& a, const QFont& b) {
    const int width = shown.width();
    p.setFont(b);
    p.drawLine(kFloorBlockX, T + 17, kFloorBlockX + width, T + 17);
    int x = kFloorBlockX;
    for (const FloorColumn& c : floorColumnsOf(shown)) {
        drawTextCentred(p, x, c.width, T + 27, c.label);
        x += c.width;
        p.drawLine(x, T + 18, x, T + 50);
    }
    p.setFont(a);
    drawTextCentred(p, kFloorBlockX, width, T + 1, QStringLiteral("Floor"));
}

void drawFloorRow(QPainter& p, int R, FloorColumns shown, const OnFloorFigures* figures) {
    std::vector<QString> texts;
    if (shown.minutes) {
        texts.push_back(figures && figures->tenths
                            ? QString::fromStdString(floorTimeText(*figures->tenths))
                            : QString());
    }
    if (shown.plusMinus) {
        texts.push_back(figures ? QString::fromStdString(plusMinusText(figures->plusMinus()))
                                : QString());
    }
    int x = kFloorBlockX;
    const std::vector<FloorColumn> columns = floorColumnsOf(shown);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        drawTextCentred(p, x, columns[i].width, R + kRowTextOffset, texts[i]);
        x += columns[i].width;
        p.drawLine(x, R, x, R + kRowHeight);
    }
}

QString figuresText(const ShotSummary& s) {
    return QString::asprintf("\t%2d\t%2d\t%2d\t%d\t%2d", s.madeTwos, s.madeThrees,
                             s.freeThrowsAttempted, s.freeThrowsMade, s.points);
}

std::array<int, 5> shifted(const std::array<int, 5>& stops, int by) {
    std::array<int, 5> out = stops;
    for (int& s : out) {
        s += by;
    }
    return out;
}

void drawCross(QPainter& p, int left, int top, int right) {
    p.drawLine(left, top, right, top + kCrossSize);
    p.drawLine(left, top + kCrossSize, right, top);
}

void drawFouls(QPainter& p, int R, const FoulSummary& fouls) {
    const QColor ink = p.pen().color();
    p.setPen(QPen(Qt::red, kCrossPenWidth));
    for (int k = 0; k < fouls.personal; ++k) {
        const int y = R + (k < 3 ? kFirstLine : kSecondLine);
        const int j = k < 3 ? k : k - 3;
        drawCross(p, 216 + 25 * j, y, 239 + 23 * j);
    }
    p.setPen(QPen(kDarkGreen, kCrossPenWidth));
    for (int t = 0; t < fouls.technical; ++t) {
        drawCross(p, kTechnicalLeft, R + (t == 0 ? kFirstLine : kSecondLine), kTechnicalRight);
    }
    p.setPen(QPen(ink));
}

void drawFoulLabels(QPainter& p, int R) {
    constexpr std::array<const char*, 4> kTop{"P1", "P2", "P3", "T1"};
    constexpr std::array<const char*, 4> kBottom{"P4", "P5", "P6", "T2"};
    constexpr int kLabelLine = 14;
    for (std::size_t c = 0; c < kFoulColumns.size(); ++c) {
        drawTextCentred(p, kFoulColumns[c], kFoulColumnWidths[c], R, kTop[c]);
        drawTextCentred(p, kFoulColumns[c], kFoulColumnWidths[c], R + kLabelLine, kBottom[c]);
    }
}

void drawPlayerRow(QPainter& p, int R, const Player& player, const SheetFigures::Row& figures,
                   const QFont& a, const QFont& b, int lastLineX) {
    const QString name = toQt(player.name);
    const QString letter = QString::fromStdString(positionLetter(player.position));
    const bool doubleZero = player.number == kNumberDoubleZero;
    const QString number = QString::fromStdString(paddedNumberText(player.number));
    std::array<int, 5> textStops = kTextStops;
    if (doubleZero) {
        textStops[1] = kDoubleZeroNameStop;
    }
    p.setFont(a);
    // Position and number go to their stops as if the name took no room; the name is drawn
    // into its column, smaller or cut when it is too wide for it.
    drawTabbedText(p, kTextX, R + kRowTextOffset, QStringLiteral("  %1\t\t").arg(letter) + number,
                   textStops, kTabOrigin);
    drawColumnText(p, kNameLeft, kNameWidth, R + kRowTextOffset, name, ColumnAlign::Left);
    p.setFont(b);
    drawTabbedText(p, kTextX, R + kRowTextOffset, figuresText(figures.period), kFigureStops,
                   kTabOrigin);
    drawTabbedText(p, kTextX + kFiguresShiftX, R + kRowTextOffset, figuresText(figures.game),
                   shifted(kFigureStops, kFiguresShiftX), kTabOrigin);
    drawFoulLabels(p, R);
    drawFouls(p, R, figures.fouls);
    for (int x0 : {kPeriodBlockX, kGameBlockX}) {
        for (int dx : {23, 46, 70, 94}) {
            p.drawLine(x0 + dx, R, x0 + dx, R + kRowHeight);
        }
    }
    p.drawLine(0, R + kRowHeight, lastLineX, R + kRowHeight);
}

}  // namespace

FloorColumns FloorColumns::of(const GameLineupFigures* figures) {
    if (figures == nullptr || !figures->known) {
        return {};
    }
    return {figures->minutesKnown, true};
}

int sheetWidth(const GameLineupFigures* figures) {
    return kWidth + FloorColumns::of(figures).width();
}

QFont fontA() {
    return arialFont(kFontAHeight, kFontAWeight);
}

QFont fontB() {
    return arialFont(kFontBHeight, kFontBWeight);
}

Layout Layout::forFontA(const QFontMetrics& metrics) {
    Layout l{};
    l.textHeight = metrics.height();
    l.pad = l.textHeight / 3;
    l.boxHeight = 2 * l.pad + l.textHeight;
    l.headingY = l.boxTextTop(2) + l.boxHeight;
    l.tableTop = l.headingY - l.pad;
    return l;
}

Layout Layout::standard() {
    return forFontA(QFontMetrics(fontA()));
}

// The bands run from the rows' (or the table's) top to the last row's bottom as this sheet's
// font lays them out, so a taller font does not leave the last row's figures and crosses stale.
// The crosses' two-pixel strokes reach one pixel past the row's bottom line, which the band's
// exclusive end must still include.
constexpr int kBelowLastRow = 2;
constexpr int kBandRight = kLastLineX + kMinutesWidth + kPlusMinusWidth;

QRect playerRowsBand(int players) {
    const Layout l = Layout::standard();
    return band(kFoulColumns[0], l.rowTop(0), kBandRight, l.bottom(players) + kBelowLastRow);
}

QRect periodBand(int players) {
    const Layout l = Layout::standard();
    return band(kPeriodBlockX, l.tableTop, kGameBlockX - 1, l.bottom(players) + kBelowLastRow);
}

QRect eventsBand(int players) {
    const Layout l = Layout::standard();
    return band(kFoulColumns[0], l.tableTop, kBandRight, l.bottom(players) + kBelowLastRow);
}

QRect wholeTableBand(int players) {
    const Layout l = Layout::standard();
    return band(0, l.tableTop, kBandRight, l.bottom(players) + kBelowLastRow);
}

QRect positionsBand(int players) {
    const Layout l = Layout::standard();
    // The floor block too: a substitution starts another lineup's time.
    return band(0, l.rowTop(0), kBandRight, l.bottom(players) + kBelowLastRow);
}

void render(QPainter& p, const QRect& area, const View& v) {
    p.save();
    p.setClipRect(area);
    p.fillRect(area, v.paper);
    p.translate(area.topLeft() - v.scroll);
    drawLogo(p, area, v);
    const QFont a = fontA();
    const QFont b = fontB();
    p.setFont(a);
    p.setPen(QPen(v.ink));
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    const Layout l = Layout::forFontA(p.fontMetrics());
    const Team& team = v.game.team(v.side);
    const FloorColumns floor = FloorColumns::of(v.floor);
    const int width = kWidth + floor.width();
    drawHeadingBoxes(p, l, team, v.game.header, width);
    drawTableHeading(p, l, width);
    drawFigureBlock(p, kPeriodBlockX, l.tableTop,
                    scoringText(periodTitle(v.game.currentPeriod, v.game.usesHalves)), a, b);
    drawFigureBlock(p, kGameBlockX, l.tableTop,
                    QCoreApplication::translate("TeamSheet", "Game Totals"), a, b);
    if (floor.width() > 0) {
        drawFloorHeading(p, l.tableTop, floor, a, b);
    }
    const auto& players = team.roster.players;
    const SheetFigures figures(players, v.game.events(v.side), v.game.currentPeriod);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int top = l.rowTop(static_cast<int>(i));
        drawPlayerRow(p, top, players[i], figures.row(i), a, b, kLastLineX + floor.width());
        if (floor.width() > 0) {
            p.setFont(b);
            drawFloorRow(p, top, floor, playerFigures(*v.floor, v.side, players[i].name.str()));
        }
    }
    const int bottom = l.bottom(static_cast<int>(players.size()));
    for (int x : kColumnLines) {
        p.drawLine(x, l.tableTop, x, bottom);
    }
    if (floor.width() > 0) {
        p.drawLine(kLastLineX + floor.width(), l.tableTop, kLastLineX + floor.width(), bottom);
    }
    p.restore();
}

}  // namespace team_sheet
