#include "app/scoring_session.h"

#include "app/not_available.h"
#include "app/t_my_window.h"

// TEMPORARY until the scoring screen and the scoresheets land: the game is set up and saved,
// and the scorer is told that live scoring is not in this build.
void RunScoringScreen(TMyWindow& window, bool playedInHalves) {
    window.setGameInProgress(true);
    window.setLeagueOptionsChecked(playedInHalves);
    ShowNotAvailable(&window, QStringLiteral("Live scoring"));
    window.setGameInProgress(false);
}
