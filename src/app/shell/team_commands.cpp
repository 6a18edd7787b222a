#include "app/shell/team_commands.h"

#include "app/platform/not_available.h"
#include "app/platform/platform.h"
#include "app/platform/record_files.h"
#include "app/shell/game_window.h"
#include "records/team.h"
#include "teams/ui/team_edit.h"

namespace team_commands {

// The team is edited first and the file chosen afterwards, so cancelling the chooser drops the new
// team.
void teamNew(GameWindow& window) {
    Team team;  // logo "default.bmp", fit, no fade
    TeamEdit editor(window.dialogOwner(), team);
    if (editor.execute() != dialog_result::kOk) {
        return;
    }
    QString path =
        record_files::chooseTeamFile(window.dialogOwner(), true, QStringLiteral("Save New Team"));
    if (!path.isEmpty()) {
        record_files::saveTeam(window.dialogOwner(), team, path);
    }
}

void teamEdit(GameWindow& window) {
    QString path =
        record_files::chooseTeamFile(window.dialogOwner(), false, QStringLiteral("Edit Team"));
    if (path.isEmpty()) {
        return;
    }
    Team team;
    record_files::loadTeam(window.dialogOwner(), team, path);
    TeamEdit editor(window.dialogOwner(), team);
    if (editor.execute() == dialog_result::kOk) {
        // Goes back to the path it was loaded from, without asking for a name.
        record_files::saveTeam(window.dialogOwner(), team, path);
    }
}

void teamImport(GameWindow& window) {
    showNotAvailable(window.dialogOwner(), QStringLiteral("Team Import"));
}

}  // namespace team_commands
