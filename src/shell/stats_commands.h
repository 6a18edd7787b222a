#pragma once

class GameWindow;

// The Statistics menu: player and team statistics, and the shot analysis.
namespace stats_commands {
void statistics(GameWindow& window);
void shotAnalysis(GameWindow& window);
}  // namespace stats_commands
