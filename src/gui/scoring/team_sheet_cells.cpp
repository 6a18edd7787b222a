#include "gui/scoring/team_sheet_cells.h"

#include <array>

#include "core/records/period.h"
#include "core/scoring/foul_summary.h"
#include "core/scoring/shot_summary.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/team_sheet.h"

namespace team_sheet_cells {
namespace {

enum Column { kPosition, kName, kNumber, kPersonal, kTechnical, kPeriodFigures };
constexpr int kFigures = 5;
constexpr int kGameFigures = kPeriodFigures + kFigures;
constexpr std::array<const char*, kFigures> kFigureNames{"2's", "3's", "Free Throws Attempted",
                                                         "Free Throws Made", "Total Points"};
// Left edges of the five figure columns within a figure block, and of the fouls' columns.
constexpr std::array<int, kFigures + 1> kFigureEdges{0, 23, 46, 70, 94, 120};
constexpr int kTechnicalLeft = 284;

int figure(const ShotSummary& s, int index) {
    const std::array<int, kFigures> figures{s.madeTwos, s.madeThrees, s.freeThrowsAttempted,
                                            s.freeThrowsMade, s.points};
    return figures[static_cast<std::size_t>(index)];
}

// Left and right edges of a column across the sheet.
std::pair<int, int> edges(int column) {
    using team_sheet::kColumnLines;
    switch (column) {
        case kPosition:
            return {0, kColumnLines[0]};
        case kName:
            return {kColumnLines[0], kColumnLines[1]};
        case kNumber:
            return {kColumnLines[1], kColumnLines[2]};
        case kPersonal:
            return {kColumnLines[2], kTechnicalLeft};
        case kTechnical:
            return {kTechnicalLeft, kColumnLines[3]};
        default:
            break;
    }
    const bool period = column < kGameFigures;
    const int x0 = period ? team_sheet::kPeriodBlockX : team_sheet::kGameBlockX;
    const auto i = static_cast<std::size_t>(column - (period ? kPeriodFigures : kGameFigures));
    return {x0 + kFigureEdges[i], x0 + kFigureEdges[i + 1]};
}

}  // namespace

QString header(const Game& game, int column) {
    constexpr std::array<const char*, kPeriodFigures> kLeading{
        "Position", "Player's Name", "Number", "Personal Fouls", "Technical Fouls"};
    if (column < kPeriodFigures) {
        return QString::fromLatin1(kLeading[static_cast<std::size_t>(column)]);
    }
    const bool period = column < kGameFigures;
    const QString block =
        period ? QString::fromStdString(periodTitle(game.currentPeriod, game.usesHalves))
               : QStringLiteral("Game Totals");
    const auto i = static_cast<std::size_t>(column - (period ? kPeriodFigures : kGameFigures));
    return QStringLiteral("%1 %2").arg(block, QString::fromLatin1(kFigureNames[i]));
}

QString cell(const Game& game, Side side, int row, int column) {
    const Player& player = game.team(side).roster.players.at(static_cast<std::size_t>(row));
    const auto& events = game.events(side);
    switch (column) {
        case kPosition:
            return QString::fromStdString(positionName(player.position));
        case kName:
            return toQt(player.name);
        case kNumber:
            return QString::fromStdString(numberText(player.number));
        case kPersonal:
            return QString::number(foulSummary(player.name, events).personal);
        case kTechnical:
            return QString::number(foulSummary(player.name, events).technical);
        default:
            break;
    }
    const bool period = column < kGameFigures;
    const ShotSummary shots =
        period ? shotSummary(player.name, events, static_cast<int>(game.currentPeriod))
               : shotSummary(player.name, events);
    return QString::number(figure(shots, column - (period ? kPeriodFigures : kGameFigures)));
}

QRect rect(int row, int column) {
    const team_sheet::Layout layout = team_sheet::Layout::standard();
    const auto [left, right] = edges(column);
    const int top = row < 0 ? layout.tableTop : layout.rowTop(row);
    const int bottom = row < 0 ? layout.rowTop(0) : layout.rowTop(row) + team_sheet::kRowHeight;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

}  // namespace team_sheet_cells
