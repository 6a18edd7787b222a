#include "shell/print_commands.h"

#include <QFileInfo>

#include "desktop/platform/app_state.h"
#include "desktop/platform/printing.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/print/page_header.h"
#include "gui/print/t_game_out.h"
#include "gui/print/t_pbp_out.h"
#include "gui/print/t_print_game_dialog.h"
#include "shell/game_window.h"

namespace print_commands {
namespace {

constexpr const char* kPlayByPlayCaption = "Print Play-by-Play";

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

// The game and team the scorer picks in the print dialog under caption; false when the
// command ends here. The game being scored prints as it stands, with every event recorded
// so far. A game that cannot be read is told, not printed as an empty one.
bool chooseGame(GameWindow& window, const char* caption, box_score::TeamChoice& choice,
                QString& path, Game& game) {
    QWidget* owner = window.dialogOwner();
    choice = box_score::TeamChoice::Both;
    path = QString::fromLatin1(TPrintGameDialog::kPattern);
    TPrintGameDialog dialog(owner, window.printer(), choice, path);
    dialog.setWindowTitle(QString::fromLatin1(caption));
    if (dialog.execute() != dialog_result::kOk) {
        return false;
    }
    if (isGameInProgress(window, path)) {
        game = *window.currentGame();
    } else if (!record_files::loadGame(owner, game, path)) {
        return false;
    }
    game.recomputeScores();
    return true;
}

}  // namespace

void printGame(GameWindow& window) {
    box_score::TeamChoice choice{};
    QString path;
    Game game(false);
    if (!chooseGame(window, TPrintGameDialog::kCaption, choice, path, game)) {
        return;
    }
    TGameOut printout(game, choice, path, page_header::today(), leagueRules().threePointArc);
    printing::printNow(window.dialogOwner(), window.printer(), printout);
}

void printPlayByPlay(GameWindow& window) {
    box_score::TeamChoice choice{};
    QString path;
    Game game(false);
    if (!chooseGame(window, kPlayByPlayCaption, choice, path, game)) {
        return;
    }
    PlayFilter filter;
    if (choice != box_score::TeamChoice::Both) {
        filter.team = choice == box_score::TeamChoice::Home ? Side::Home : Side::Visitor;
    }
    TPbpOut printout(game, filter, path, page_header::today());
    printing::printNow(window.dialogOwner(), window.printer(), printout);
}

}  // namespace print_commands
