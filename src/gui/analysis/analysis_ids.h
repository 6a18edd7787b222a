#pragma once

#include "desktop/widgets/dialog_ids.h"

// Control ids and results of the statistics and shot analysis dialogs; each control carries
// its id as its object name.
namespace show_stats_id {
constexpr int kExport = 101;
constexpr int kPrint = 102;
constexpr int kSetupPrinter = 107;
constexpr int kSortBy = 150;
constexpr int kTable = 160;
constexpr int kLeftOut = 190;
// Print ends the dialog with this; the statistics command then prints.
constexpr int kPrintResult = 141;
}  // namespace show_stats_id

namespace game_files_id {
constexpr int kSelectGame = 118;
constexpr int kSelectAll = 122;
constexpr int kRemoveGame = 108;
constexpr int kFiles = 182;
constexpr int kGames = 180;
constexpr int kTeams = 181;
constexpr int kPreview = 170;
constexpr int kFolder = 171;
}  // namespace game_files_id

namespace show_scatter_id {
constexpr int kPlayers = 180;
constexpr int kPeriods = 181;
constexpr int kPrint = 102;
constexpr int kSetupPrinter = 107;
constexpr int kChart = 160;
constexpr int kLeftOut = 190;
}  // namespace show_scatter_id

namespace pick_team_id {
constexpr int kHome = 120;
constexpr int kVisitor = 121;
constexpr int kHomeResult = 1002;
constexpr int kVisitorResult = 1003;
}  // namespace pick_team_id
