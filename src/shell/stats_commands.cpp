#include "shell/stats_commands.h"

#include <optional>
#include <string>

#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/analysis/analysis_ids.h"
#include "gui/analysis/pick_team.h"
#include "gui/analysis/scat_files.h"
#include "gui/analysis/show_scatter.h"
#include "gui/analysis/show_stats.h"
#include "gui/analysis/stat_files.h"
#include "shell/analysis_printouts.h"
#include "shell/game_window.h"

namespace stats_commands {
namespace {

// During a game: saves it to its file and asks which of its teams to analyse. Nothing when
// the save failed (it says so; the file would not hold this game) or the scorer cancelled.
std::optional<std::string> teamOfTheGameInProgress(GameWindow& window) {
    Game& game = *window.currentGame();
    QWidget* owner = window.dialogOwner();
    if (!record_files::saveGame(owner, game, toQt(game.fileName), &window.safekeeping())) {
        return std::nullopt;
    }
    PickTeam pick(owner, toQt(game.homeTeam.teamName), toQt(game.visitorTeam.teamName));
    switch (int{pick.execute()}) {
        case pick_team_id::kHomeResult:
            return game.homeTeam.teamName;
        case pick_team_id::kVisitorResult:
            return game.visitorTeam.teamName;
        default:
            return std::nullopt;
    }
}

// Fills the target with the game in progress and its chosen team, or else with what the
// scorer selects; false when the command ends here.
template <typename Selection, typename Target>
bool chooseGames(GameWindow& window, Target& target) {
    if (!window.gameInProgress() || window.currentGame() == nullptr) {
        Selection dialog(window.dialogOwner(), target);
        return dialog.execute() == dialog_result::kOk;
    }
    std::optional<std::string> team = teamOfTheGameInProgress(window);
    if (!team) {
        return false;
    }
    target.addFile(window.currentGame()->fileName);
    target.teamName = *team;
    return true;
}

}  // namespace

void statistics(GameWindow& window) {
    Stat stat;
    if (!chooseGames<StatFiles>(window, stat)) {
        return;
    }
    ShowStats dialog(window.dialogOwner(), stat, window.printer());
    if (dialog.execute() == show_stats_id::kPrintResult) {
        analysis_printouts::printStatistics(window.dialogOwner(), window.printer(), stat);
    }
}

void shotAnalysis(GameWindow& window) {
    ScatterInfo scatter;
    if (!chooseGames<ScatFiles>(window, scatter)) {
        return;
    }
    ShowScatter dialog(window.dialogOwner(), scatter, window.printer(), leagueRules().threePointArc,
                       analysis_printouts::printShotChart);
    dialog.execute();
}

}  // namespace stats_commands
