#include "app/shell/game_commands.h"

#include <memory>

#include "app/platform/app_state.h"
#include "app/platform/platform.h"
#include "app/platform/record_files.h"
#include "app/platform/record_text.h"
#include "app/shell/game_window.h"
#include "app/shell/scoring_session.h"
#include "records/game.h"
#include "teams/ui/game_edit.h"
#include "teams/ui/teams_ids.h"

namespace game_commands {
namespace {

constexpr const char* kCantLoad = "Can't load game !";
constexpr const char* kFileCorrupt = "File corrupt ?";

// A game with the header defaults, two new teams (logo "default.bmp") and the league's
// halves setting, in its first period.
std::unique_ptr<Game> newGameRecord() {
    return std::make_unique<Game>(leagueRules().usesHalves != 0);
}

// How the game setup ended: Start Game scores the game; OK keeps it in its file unscored, so
// a game set up before tip-off or a header corrected afterwards is not lost; Cancel drops it.
enum class SetupEnd { Start, Keep, Drop };

SetupEnd setUpGame(GameWindow& window, Game& game) {
    GameEdit setup(window.dialogOwner(), game);
    switch (setup.execute()) {
        case game_edit_id::kStartGameResult:
            return SetupEnd::Start;
        case dialog_id::kOk:
            return SetupEnd::Keep;
        default:
            return SetupEnd::Drop;
    }
}

// The game becomes the window's current game for as long as the scoring screen is open. A
// reopened game played in halves shows it with the League Options check mark.
void play(GameWindow& window, std::unique_ptr<Game> game, bool reopened) {
    const bool markHalves = reopened && game->usesHalves == 1;
    window.setCurrentGame(std::move(game));
    runScoringScreen(window, markHalves);
    window.discardCurrentGame();
}

}  // namespace

void gameNew(GameWindow& window) {
    std::unique_ptr<Game> game = newGameRecord();
    const SetupEnd end = setUpGame(window, *game);
    if (end == SetupEnd::Drop) {
        return;
    }
    QString path =
        record_files::chooseGameFile(window.dialogOwner(), true, QStringLiteral("Save New Game"));
    if (path.isEmpty()) {
        return;
    }
    record_files::saveGame(window.dialogOwner(), *game, path);
    if (end == SetupEnd::Start) {
        play(window, std::move(game), false);
    }
}

void gameEdit(GameWindow& window) {
    std::unique_ptr<Game> game = newGameRecord();
    QString path =
        record_files::chooseGameFile(window.dialogOwner(), false, QStringLiteral("Edit Game"));
    if (path.isEmpty()) {
        return;
    }
    if (!game->load(fromQt(path))) {
        platform().messageBox(window.dialogOwner(), QString::fromLatin1(kCantLoad),
                              QString::fromLatin1(kFileCorrupt), MessageButtons::Ok,
                              MessageIcon::Exclamation);
    }
    switch (setUpGame(window, *game)) {
        case SetupEnd::Start:
            return play(window, std::move(game), true);
        case SetupEnd::Keep:
            record_files::saveGame(window.dialogOwner(), *game, path);
            return;
        case SetupEnd::Drop:
            return;
    }
}

void save(GameWindow& window) {
    if (Game* game = window.currentGame(); game != nullptr && window.gameInProgress()) {
        record_files::saveGame(window.dialogOwner(), *game, toQt(game->fileName));
    }
}

void saveAs(GameWindow& window) {
    Game* game = window.currentGame();
    if (game == nullptr || !window.gameInProgress()) {
        return;
    }
    QString path =
        record_files::chooseGameFile(window.dialogOwner(), true, QStringLiteral("Save Game As"));
    if (!path.isEmpty()) {
        record_files::saveGame(window.dialogOwner(), *game, path);
    }
}

}  // namespace game_commands
