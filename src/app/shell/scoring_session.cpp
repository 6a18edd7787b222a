#include "app/shell/scoring_session.h"

#include "app/platform/app_state.h"
#include "app/platform/not_available.h"
#include "app/shell/game_window.h"
#include "app/shell/pointer_memory.h"
#include "scoring/ui/court.h"
#include "scoring/ui/team_window.h"
#include "scoring/ui/team_windows_host.h"

void runScoringScreen(GameWindow& window, bool markHalves) {
    Game& game = *window.currentGame();
    window.createScoresheets([&game](QWidget* parent, Side side) -> QWidget* {
        return new TeamWindow(parent, QString(), side, game);
    });
    window.setGameInProgress(true);
    window.setLeagueOptionsChecked(markHalves);
    TeamWindowsHost host(window.dialogOwner(), qobject_cast<TeamWindow*>(window.homeSheet()),
                         qobject_cast<TeamWindow*>(window.visitorSheet()),
                         rememberedPointerPosition(), [&window](Side) {
                             showNotAvailable(window.dialogOwner(),
                                              QStringLiteral("Event editing"));
                         });
    {
        Court court(window.dialogOwner(), game, leagueRules(), appSettings(), host);
        window.setScoringScreen(&court);
        court.execute();
        window.setGameInProgress(false);
        window.setScoringScreen(nullptr);
    }
    window.destroyScoresheets();
}
