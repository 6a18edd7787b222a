#include "app/shell/print_commands.h"

#include "app/platform/printing.h"
#include "app/platform/record_files.h"
#include "app/shell/game_window.h"
#include "print/page_header.h"
#include "print/t_game_out.h"
#include "print/t_print_game_dialog.h"

namespace print_commands {

void printGame(GameWindow& window) {
    QWidget* owner = window.dialogOwner();
    box_score::TeamChoice choice = box_score::TeamChoice::Both;
    QString path = QString::fromLatin1(TPrintGameDialog::kPattern);
    TPrintGameDialog dialog(owner, window.printer(), choice, path);
    if (dialog.execute() != dialog_result::kOk) {
        return;
    }
    // A game that cannot be read is told, not printed as an empty one.
    Game game(false);
    if (!record_files::loadGame(owner, game, path)) {
        return;
    }
    game.recomputeScores();
    TGameOut printout(game, choice, path, page_header::today());
    printing::printNow(owner, window.printer(), printout);
}

}  // namespace print_commands
