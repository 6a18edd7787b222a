#include "shell/player_commands.h"

#include "desktop/platform/dialog_result.h"
#include "gui/scoring/scoring_screen_link.h"
#include "gui/teams/add_player.h"
#include "gui/teams/modify_player.h"
#include "shell/game_window.h"

namespace player_commands {
namespace {

// Runs the dialog on the game in progress; after its OK (or Add Player) the scoring screen
// fills its benches again and repaints.
template <typename Dialog>
void runOnGame(GameWindow& window) {
    Game* game = window.currentGame();
    if (game == nullptr || !window.gameInProgress()) {
        return;
    }
    Dialog dialog(window.dialogOwner(), *game);
    if (dialog.execute() != dialog_result::kOk) {
        return;
    }
    if (ScoringScreenLink* screen = window.scoringScreen()) {
        screen->refreshPlayers();
    }
}

}  // namespace

void addPlayer(GameWindow& window) {
    runOnGame<AddPlayer>(window);
}

void modifyPlayer(GameWindow& window) {
    runOnGame<ModifyPlayer>(window);
}

}  // namespace player_commands
