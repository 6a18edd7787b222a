// The live page's server and folder for the browser test: serves a scripted game (or the game
// file given after the folder) on a free loopback port and writes it into a folder, prints
// "PORT n", and records one more made two of the home team for each "shot" line read from
// standard input.
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

#include "desktop/live/live_folder.h"
#include "desktop/live/live_server.h"
#include "desktop/live/live_test_game.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: live_page_host FOLDER\n";
        return 2;
    }
    LiveServer server;
    LiveFolder folder;
    QString error;
    if (!server.start(QHostAddress(QHostAddress::LocalHost), 0, error) ||
        !folder.start(QString::fromLocal8Bit(argv[1]), error)) {
        std::cerr << error.toStdString() << '\n';
        return 1;
    }
    LiveTestGame g;
    std::string why;
    if (argc > 2 && !g.game.load(argv[2], &why)) {
        std::cerr << why << '\n';
        return 1;
    }
    if (argc > 2) {
        g.publish();
    } else {
        g.game.homeTeam.teamName = "Harbor <b>Hawks</b>";
        g.game.lineups.clock = {true, true, 4620, 6000};  // 7:42 left, running
        g.shot(Side::Visitor, 1, shot_result::kThreePointMade);
    }
    server.publish(g.snapshot);
    folder.publish(g.snapshot);
    folder.flush();
    std::cout << "PORT " << server.port() << std::endl;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        g.shot(Side::Home, 1, shot_result::kTwoPointMade);
        server.publish(g.snapshot);
        folder.publish(g.snapshot);
        folder.flush();
        std::cout << "SCORED " << g.game.homeScore << std::endl;
    });
    return app.exec();
}
