#include "shell/game_commands.h"

#include <QCoreApplication>
#include <memory>

#include "core/records/game.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/teams/game_edit.h"
#include "gui/teams/teams_ids.h"
#include "shell/game_recovery.h"
#include "shell/game_window.h"
#include "shell/scoring_session.h"

namespace game_commands {
namespace {

// A game with the header defaults, two new teams (logo "default.bmp") and the league's
// halves setting, in its first period.
std::unique_ptr<Game> newGameRecord() {
    return std::make_unique<Game>(leagueRules().usesHalves);
}

// How the game setup ended: Start Game scores the game; OK keeps it in its file unscored, so
// a game set up before tip-off or a header corrected afterwards is not lost; Cancel drops it.
enum class SetupEnd { Start, Keep, Drop };

SetupEnd setUpGame(GameWindow& window, Game& game) {
    GameEdit setup(window.dialogOwner(), game);
    switch (int{setup.execute()}) {
        case game_edit_id::kStartGameResult:
            return SetupEnd::Start;
        case dialog_id::kOk:
            return SetupEnd::Keep;
        default:
            return SetupEnd::Drop;
    }
}

}  // namespace

void gameNew(GameWindow& window) {
    std::unique_ptr<Game> game = newGameRecord();
    for (;;) {
        const SetupEnd end = setUpGame(window, *game);
        if (end == SetupEnd::Drop) {
            return;
        }
        const QString path = record_files::chooseGameFile(
            window.dialogOwner(), true,
            QCoreApplication::translate("GameCommands", "Save New Game"));
        if (path.isEmpty() || record_files::refuseIfHeldElsewhere(window.dialogOwner(), path)) {
            // Back to the setup with everything entered: both teams are chosen by now.
            game->isNew = false;
            continue;
        }
        record_files::saveGame(window.dialogOwner(), *game, path);
        if (end == SetupEnd::Start) {
            scoreGame(window, std::move(game), false);
        }
        return;
    }
}

void gameEdit(GameWindow& window) {
    QString path = record_files::chooseGameFile(
        window.dialogOwner(), false, QCoreApplication::translate("GameCommands", "Edit Game"));
    if (!path.isEmpty()) {
        editGame(window, path);
    }
}

void editGame(GameWindow& window, const QString& path) {
    if (record_files::refuseIfHeldElsewhere(window.dialogOwner(), path) ||
        offerRecovery(window, fromQt(path)) == RecoveryAnswer::Recovered) {
        return;
    }
    std::unique_ptr<Game> game = newGameRecord();
    // The message names the file and why it could not be loaded ("... sample.gam: No such
    // file or directory"), which matters most for a file given on the command line.
    if (std::string error; !game->load(fromQt(path), &error)) {
        record_files::reportUnloadableGame(window.dialogOwner(), error);
    }
    switch (setUpGame(window, *game)) {
        case SetupEnd::Start:
            return scoreGame(window, std::move(game), true);
        case SetupEnd::Keep:
            record_files::saveGame(window.dialogOwner(), *game, path);
            return;
        case SetupEnd::Drop:
            return;
    }
}

void save(GameWindow& window) {
    if (Game* game = window.currentGame(); game != nullptr && window.gameInProgress()) {
        record_files::saveGame(window.dialogOwner(), *game, toQt(game->fileName),
                               &window.safekeeping());
    }
}

void saveAs(GameWindow& window) {
    Game* game = window.currentGame();
    if (game == nullptr || !window.gameInProgress()) {
        return;
    }
    QString path = record_files::chooseGameFile(
        window.dialogOwner(), true, QCoreApplication::translate("GameCommands", "Save Game As"));
    if (!path.isEmpty()) {
        record_files::saveGame(window.dialogOwner(), *game, path, &window.safekeeping());
    }
}

}  // namespace game_commands
