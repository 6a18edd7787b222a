// A scorer's desk for looking at live scoring under a display: the main window with a game
// made in code, its two scoresheets and the scoring screen over them. Not a test; built as
// build/tools/live_demo so the screens can be tried, photographed and timed.
//
//   live_demo [--events N] [--sound off|on] [--dark|--light]
//
// --events starts the game with N events already recorded (free throws made and missed, by
// every player in turn) for timing a long game; --sound overrides the settings' sound.
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/platform/app_state.h"
#include "desktop/platform/qt_platform.h"
#include "shell/scoring_session.h"
#include "shell/t_my_app.h"
#include "shell/t_my_window.h"
#include "support/fusion_palettes.h"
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

constexpr int kFramedMs = 1000;

void scoreTheGame(TMyWindow& window, int events) {
    auto game = std::make_unique<Game>(liveGame(leagueRules().usesHalves));
    nameTheTeams(*game);
    recordFreeThrows(*game, events);
    window.setCurrentGame(std::move(game));
    runScoringScreen(window, false);
    window.discardCurrentGame();
}

}  // namespace

int main(int argc, char** argv) {
    int events = 0;
    int sound = -1;  // as the settings say
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--events") {
            events = std::max(0, std::atoi(argv[++i]));
        } else if (option == "--sound") {
            sound = std::string(argv[++i]) == "on" ? 1 : 0;
        }
    }
    TMyApp app(argc, argv);
    if (sound >= 0) {
        appSettings().soundEffects = sound == 1;
    }
    // --dark: the Fusion style's dark palette, --light its light one, to see both themes.
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLatin1(argv[i]) == QStringLiteral("--dark")) {
            useFusion(darkFusionPalette());
        } else if (QString::fromLatin1(argv[i]) == QStringLiteral("--light")) {
            useFusion(lightFusionPalette());
        }
    }
    QtPlatform desktop;
    setPlatform(&desktop);
    int result = 0;
    {
        TMyWindow window;
        window.show();
        window.setGeometry(0, 0, 1276, 990);
        // Once the window manager has framed the window, as a scorer starts a game.
        QTimer::singleShot(kFramedMs, &window, [&window, events] {
            scoreTheGame(window, events);
            window.close();
        });
        result = app.exec();
    }
    setPlatform(nullptr);
    return result;
}
