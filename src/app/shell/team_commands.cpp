#include "app/shell/team_commands.h"

#include "app/platform/not_available.h"
#include "app/platform/platform.h"
#include "app/shell/t_my_window.h"
#include "records/team.h"
#include "app/platform/record_files.h"
#include "teams/ui/team_edit.h"

namespace team_commands {

void teamNew(TMyWindow& window) {
    Team team;  // logo "default.bmp", fit, no fade
    TeamEdit editor(&window, team);
    if (editor.execute() != dialog_result::kOk) {
        return;
    }
    QString path = record_files::chooseTeamFile(&window, true, QStringLiteral("Save New Team"));
    if (!path.isEmpty()) {
        record_files::saveTeam(&window, team, path);
    }
}

void teamEdit(TMyWindow& window) {
    QString path = record_files::chooseTeamFile(&window, false, QStringLiteral("Edit Team"));
    if (path.isEmpty()) {
        return;
    }
    Team team;
    record_files::loadTeam(&window, team, path);
    TeamEdit editor(&window, team);
    if (editor.execute() == dialog_result::kOk) {
        record_files::saveTeam(&window, team, path);
    }
}

void teamImport(TMyWindow& window) {
    ShowNotAvailable(&window, QStringLiteral("Team Import"));
}

}  // namespace team_commands
