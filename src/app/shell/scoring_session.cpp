#include "app/shell/scoring_session.h"

#include "app/platform/app_state.h"
#include "app/platform/not_available.h"
#include "app/shell/pointer_memory.h"
#include "app/shell/t_my_window.h"
#include "scoring/ui/court.h"
#include "scoring/ui/team_window.h"
#include "scoring/ui/team_windows_host.h"

void RunScoringScreen(TMyWindow& window, bool markHalves) {
    Game& game = *window.currentGame();
    window.createScoresheets([&game](QWidget* parent, Side side) -> QWidget* {
        return new TeamWindow(parent, QString(), side, game);
    });
    window.setGameInProgress(true);
    window.setLeagueOptionsChecked(markHalves);
    TeamWindowsHost host(
        &window, qobject_cast<TeamWindow*>(window.homeSheet()),
        qobject_cast<TeamWindow*>(window.visitorSheet()), rememberedPointerPosition(),
        [&window](Side) { ShowNotAvailable(&window, QStringLiteral("Event editing")); });
    {
        Court court(&window, game, leagueRules(), appSettings(), host);
        window.setScoringScreen(&court);
        court.execute();
        window.setGameInProgress(false);
        window.setScoringScreen(nullptr);
    }
    window.destroyScoresheets();
}
