#include "shell/play_by_play_commands.h"

#include <QApplication>
#include <QPointer>
#include <memory>

#include "desktop/platform/app_state.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/play_by_play_window.h"
#include "gui/scoring/scoring_screen_link.h"
#include "shell/game_window.h"
#include "shell/pointer_memory.h"

namespace play_by_play_commands {
namespace {

constexpr const char* kOpenCaption = "Play-by-Play of a Game";

// The window on the game in progress; a window on a saved game keeps its own copy.
QPointer<PlayByPlayWindow>& liveWindow() {
    static QPointer<PlayByPlayWindow> window;
    return window;
}

// A saved game shown for reading, owned by its window.
class SavedGameWindow : public PlayByPlayWindow {
public:
    SavedGameWindow(QWidget* parent, std::unique_ptr<Game> game)
        : PlayByPlayWindow(parent, *game, leagueRules(), std::nullopt), game_(std::move(game)) {}

private:
    std::unique_ptr<Game> game_;
};

void show(PlayByPlayWindow* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

void openLive(GameWindow& window) {
    if (QPointer<PlayByPlayWindow>& live = liveWindow()) {
        show(live);
        return;
    }
    // A child of the scoring screen, which is modal: otherwise the screen would block it.
    QWidget* parent = QApplication::activeModalWidget();
    PlayByPlayWindow::Editing editing{&rememberedPointerPosition(), [&window] {
                                          if (ScoringScreenLink* screen = window.scoringScreen()) {
                                              screen->gameChanged();
                                          }
                                      }};
    liveWindow() = new PlayByPlayWindow(parent ? parent : window.dialogOwner(),
                                        *window.currentGame(), leagueRules(), editing);
    show(liveWindow());
}

}  // namespace

void open(GameWindow& window) {
    if (window.gameInProgress() && window.currentGame() != nullptr) {
        openLive(window);
        return;
    }
    QWidget* owner = window.dialogOwner();
    const QString path =
        record_files::chooseGameFile(owner, false, QString::fromLatin1(kOpenCaption));
    if (path.isEmpty()) {
        return;
    }
    auto game = std::make_unique<Game>(false);
    if (!record_files::loadGame(owner, *game, path)) {
        return;
    }
    game->recomputeScores();
    show(new SavedGameWindow(owner, std::move(game)));
}

void gameChanged() {
    if (PlayByPlayWindow* live = liveWindow()) {
        live->refresh();
    }
}

void gameEnded() {
    delete liveWindow().data();
}

}  // namespace play_by_play_commands
