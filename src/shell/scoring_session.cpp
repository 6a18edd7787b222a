#include "shell/scoring_session.h"

#include <QCoreApplication>

#include "core/records/game_safekeeping.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/court.h"
#include "gui/scoring/team_window.h"
#include "gui/scoring/team_windows_host.h"
#include "shell/game_window.h"
#include "shell/live_publisher.h"
#include "shell/play_by_play_commands.h"
#include "shell/pointer_memory.h"

namespace {

constexpr const char* kCopyNotWritten = QT_TRANSLATE_NOOP(
    "ScoringSession",
    "The recovery copy of this game cannot be written, so a crash would lose what was not "
    "saved. Save the game often.\n");

// Tells the scorer, once a game, that the recovery copy could not be written.
class CopyWarning {
public:
    explicit CopyWarning(QWidget* owner) : owner_(owner) {}
    void check(bool written, const std::string& error) {
        if (written || shown_) {
            return;
        }
        shown_ = true;
        platform().messageBox(
            owner_, QCoreApplication::translate("ScoringSession", kCopyNotWritten) + toQt(error),
            QString(), MessageButtons::Ok, MessageIcon::Exclamation);
    }

private:
    QWidget* owner_;
    bool shown_ = false;
};

// What the safekeeping found worth saying (an unusable state folder, a full note), once.
void tellSafekeepingNotices(GameWindow& window) {
    if (const std::string notices = window.safekeeping().takeNotices(); !notices.empty()) {
        platform().messageBox(window.dialogOwner(), toQt(notices), QString(), MessageButtons::Ok,
                              MessageIcon::Exclamation);
    }
}

}  // namespace

void scoreGame(GameWindow& window, std::unique_ptr<Game> game, bool reopened) {
    const bool markHalves = reopened && game->usesHalves;
    std::string error;
    if (window.safekeeping().begin(*game, error) == GameFileLock::Outcome::HeldElsewhere) {
        record_files::refuseIfHeldElsewhere(window.dialogOwner(), toQt(game->fileName));
        return;
    }
    tellSafekeepingNotices(window);
    window.setCurrentGame(std::move(game));
    runScoringScreen(window, markHalves);
    window.safekeeping().end();
    window.discardCurrentGame();
}

void runScoringScreen(GameWindow& window, bool markHalves) {
    Game& game = *window.currentGame();
    window.createScoresheets([&game](QWidget* parent, Side side) -> QWidget* {
        return new TeamWindow(parent, QString(), side, game);
    });
    window.setGameInProgress(true);
    window.setLeagueOptionsChecked(markHalves);
    TeamWindowsHost host(window.dialogOwner(), qobject_cast<TeamWindow*>(window.homeSheet()),
                         qobject_cast<TeamWindow*>(window.visitorSheet()),
                         rememberedPointerPosition());
    GameSafekeeping& keeping = window.safekeeping();
    CopyWarning warning(window.dialogOwner());
    LivePublisher& live = livePublisher();
    live.publish(game, true);
    host.setChangeListener([&] {
        live.publish(game, true);
        std::string error;
        warning.check(keeping.changed(game, error), error);
        tellSafekeepingNotices(window);
        play_by_play_commands::gameChanged();
    });
    host.setGameSaver([&](Game& saved) {
        return record_files::saveGame(window.dialogOwner(), saved, toQt(saved.fileName), &keeping);
    });
    {
        Court court(window.dialogOwner(), game, leagueRules(), appSettings(), host);
        court.setNotice(live.notice());
        const QMetaObject::Connection notices =
            QObject::connect(&live, &LivePublisher::noticeChanged, &court, &Court::setNotice);
        window.setScoringScreen(&court);
        court.execute();
        QObject::disconnect(notices);
        live.publish(game, false);
        play_by_play_commands::gameEnded();
        window.setGameInProgress(false);
        window.setScoringScreen(nullptr);
    }
    window.destroyScoresheets();
}
