#include "app/game_commands.h"

#include <memory>

#include "app/app_state.h"
#include "app/platform.h"
#include "app/scoring_session.h"
#include "app/t_my_window.h"
#include "records/game.h"
#include "teams/file_text.h"
#include "teams/game_edit.h"
#include "teams/record_files.h"
#include "teams/teams_ids.h"

namespace game_commands {
namespace {

constexpr const char* kCantLoad = "Can't load game !";
constexpr const char* kFileCorrupt = "File corrupt ?";

// A game with the header defaults, two new teams (logo "default.bmp") and the league's
// halves setting, in its first period.
std::unique_ptr<Game> newGameRecord() {
    return std::make_unique<Game>(leagueRules().usesHalves != 0);
}

bool setUpGame(TMyWindow& window, Game& game) {
    GameEdit setup(&window, game);
    return setup.execute() == game_edit_id::kStartGameResult;
}

// The game becomes the window's current game for as long as the scoring screen is open. A
// reopened game played in halves shows it with the League Options check mark.
void play(TMyWindow& window, std::unique_ptr<Game> game, bool reopened) {
    const bool markHalves = reopened && game->usesHalves == 1;
    window.setCurrentGame(std::move(game));
    RunScoringScreen(window, markHalves);
    window.discardCurrentGame();
}

}  // namespace

void gameNew(TMyWindow& window) {
    std::unique_ptr<Game> game = newGameRecord();
    if (!setUpGame(window, *game)) {
        return;
    }
    QString path = record_files::chooseGameFile(&window, true, QStringLiteral("Save New Game"));
    if (path.isEmpty()) {
        return;
    }
    record_files::saveGame(&window, *game, path);
    play(window, std::move(game), false);
}

void gameEdit(TMyWindow& window) {
    std::unique_ptr<Game> game = newGameRecord();
    QString path = record_files::chooseGameFile(&window, false, QStringLiteral("Edit Game"));
    if (path.isEmpty()) {
        return;
    }
    if (!game->load(fromQt(path))) {
        platform().messageBox(&window, QString::fromLatin1(kCantLoad),
                              QString::fromLatin1(kFileCorrupt), MessageButtons::Ok,
                              MessageIcon::Exclamation);
    }
    if (!setUpGame(window, *game)) {
        return;
    }
    play(window, std::move(game), true);
}

void save(TMyWindow& window) {
    if (Game* game = window.currentGame(); game != nullptr && window.gameInProgress()) {
        record_files::saveGame(&window, *game, toQt(game->fileName));
    }
}

void saveAs(TMyWindow& window) {
    Game* game = window.currentGame();
    if (game == nullptr || !window.gameInProgress()) {
        return;
    }
    QString path = record_files::chooseGameFile(&window, true, QStringLiteral("Save Game As"));
    if (!path.isEmpty()) {
        record_files::saveGame(&window, *game, path);
    }
}

}  // namespace game_commands
