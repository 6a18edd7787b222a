#include "app/shell/stats_commands.h"

#include "app/platform/not_available.h"
#include "app/shell/t_my_window.h"

namespace stats_commands {

void statistics(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Player and Team Statistics"));
}

void shotAnalysis(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Shot Analysis"));
}

}  // namespace stats_commands
