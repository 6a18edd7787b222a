#include "shell/print_commands.h"

#include <QFileInfo>

#include "desktop/platform/printing.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/print/page_header.h"
#include "gui/print/t_game_out.h"
#include "gui/print/t_print_game_dialog.h"
#include "shell/game_window.h"

namespace print_commands {
namespace {

// Whether the chosen file is the game being scored, whose file holds only what was saved
// last: its newer events are in the game in memory and its recovery copy.
bool isGameInProgress(GameWindow& window, const QString& path) {
    if (!window.gameInProgress() || window.currentGame() == nullptr) {
        return false;
    }
    const QString chosen = QFileInfo(path).canonicalFilePath();
    return !chosen.isEmpty() &&
           chosen == QFileInfo(toQt(window.currentGame()->fileName)).canonicalFilePath();
}

}  // namespace

void printGame(GameWindow& window) {
    QWidget* owner = window.dialogOwner();
    box_score::TeamChoice choice = box_score::TeamChoice::Both;
    QString path = QString::fromLatin1(TPrintGameDialog::kPattern);
    TPrintGameDialog dialog(owner, window.printer(), choice, path);
    if (dialog.execute() != dialog_result::kOk) {
        return;
    }
    // The game being scored prints as it stands, with every event recorded so far. A game
    // that cannot be read is told, not printed as an empty one.
    Game game(false);
    if (isGameInProgress(window, path)) {
        game = *window.currentGame();
    } else if (!record_files::loadGame(owner, game, path)) {
        return;
    }
    game.recomputeScores();
    TGameOut printout(game, choice, path, page_header::today());
    printing::printNow(owner, window.printer(), printout);
}

}  // namespace print_commands
