#pragma once

class TMyWindow;

// The Statistics menu: player and team statistics, and the shot analysis.
namespace stats_commands {
void statistics(TMyWindow& window);
void shotAnalysis(TMyWindow& window);
}  // namespace stats_commands
