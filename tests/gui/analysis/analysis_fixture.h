#pragma once

#include <QDir>
#include <QString>
#include <string>

#include "support/shell_fixture.h"
#include "support/stats_games.h"
#include "support/teams_test_support.h"

// The analysis dialogs' tests: games built in code are saved into the start-up directory,
// which is also the current folder the game selection starts in.
class AnalysisTest : public ShellTest {
protected:
    // Saves the game as name (a path relative to the start-up directory) and returns the
    // whole path.
    std::string save(stats_games::GameBuilder& game, const QString& name) {
        const QString path = startupFile(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(game.game.save(path.toStdString()));
        return path.toStdString();
    }
    std::string save(const char* home, const char* visitor, const QString& name) {
        stats_games::GameBuilder game(home, visitor);
        return save(game, name);
    }
};
