/*
 * Runs the scoring of the window's current game, which must exist beforehand. The sheets are
 * created first because the host takes its pointers from them, and destroyed last, after the court
 * has finished.
 */
#include "app/scoring_session.h"

#include "app/app_state.h"
#include "app/not_available.h"
#include "app/pointer_memory.h"
#include "app/t_my_window.h"
#include "scoring/court.h"
#include "scoring/team_window.h"
#include "scoring/team_windows_host.h"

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
        // This scope ends the court before its host and the sheets go; the window's pointer to it
        // is cleared first.
        Court court(&window, game, leagueRules(), appSettings(), host);
        window.setScoringScreen(&court);
        court.execute();
        window.setGameInProgress(false);
        window.setScoringScreen(nullptr);
    }
    window.destroyScoresheets();
}
