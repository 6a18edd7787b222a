// A scorer's desk for looking at live scoring under a display: the main window with a game
// made in code, its two scoresheets and the scoring screen over them. Not a test; built as
// build/tools/live_demo so the screens can be tried and photographed.
#include <QTimer>
#include <memory>

#include "desktop/platform/app_state.h"
#include "desktop/platform/qt_platform.h"
#include "shell/scoring_session.h"
#include "shell/t_my_app.h"
#include "shell/t_my_window.h"
#include "support/live_game.h"

namespace {

void nameTheTeams(Game& game) {
    const char* home[] = {"Marcus Webb", "Dion Carter", "Tyrell Moss", "Sam Ortega",
                          "Jake Lind",   "Ray Bishop",  "Owen Pratt"};
    const char* visitors[] = {"Luis Romero", "Eli Grant",  "Noah Fisk", "Cole Baxter",
                              "Ivan Petrov", "Ben Archer", "Theo Walsh"};
    const std::int16_t numbers[] = {3, 11, 24, 32, 5, -1, 44};
    for (std::size_t i = 0; i < 7; ++i) {
        game.homeTeam.roster.players[i].name = home[i];
        game.homeTeam.roster.players[i].number = numbers[i];
        game.visitorTeam.roster.players[i].name = visitors[i];
        game.visitorTeam.roster.players[i].number = static_cast<std::int16_t>(numbers[i] + 10);
    }
    game.homeTeam.coach = "Pat Riley Jr.";
    game.visitorTeam.coach = "Dana Holt";
    const std::string pictures = HOOPSY_RUNTIME_DIR;
    game.homeTeam.logoFile = pictures + "/logoone.bmp";
    game.homeTeam.logoFade = 70;
    game.homeTeam.logoMode = logo_mode::kCenter;
    game.visitorTeam.logoFile = pictures + "/logotwo.bmp";
    game.visitorTeam.logoFade = 80;
    game.visitorTeam.logoMode = logo_mode::kTile;
    game.fileName = "/tmp/hoopsy-demo.gam";
}

void scoreTheGame(TMyWindow& window) {
    auto game = std::make_unique<Game>(liveGame(leagueRules().usesHalves));
    nameTheTeams(*game);
    window.setCurrentGame(std::move(game));
    runScoringScreen(window, false);
    window.discardCurrentGame();
}

}  // namespace

int main(int argc, char** argv) {
    TMyApp app(argc, argv);
    QtPlatform desktop;
    setPlatform(&desktop);
    int result = 0;
    {
        TMyWindow window;
        window.show();
        window.setGeometry(0, 0, 1276, 990);
        QTimer::singleShot(0, &window, [&window] {
            scoreTheGame(window);
            window.close();
        });
        result = app.exec();
    }
    setPlatform(nullptr);
    return result;
}
