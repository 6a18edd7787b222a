#include "shell/team_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/records/team.h"
#include "core/teams/team_import.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/teams/team_edit.h"
#include "shell/game_window.h"

namespace team_commands {
namespace {

constexpr const char* kImportFilter =
    QT_TRANSLATE_NOOP("TeamCommands", "Import Team ... (*.txt)|*.txt|");
constexpr const char* kImportExtension = "txt";
constexpr const char* kSaveAsFilter =
    QT_TRANSLATE_NOOP("TeamCommands", "Save Team As...(*.tem)|*.tem|");
constexpr const char* kTeamExtension = "tem";
constexpr const char* kCantImport = QT_TRANSLATE_NOOP("TeamCommands", "Can't import team !");
constexpr const char* kNotImportedCaption = QT_TRANSLATE_NOOP("TeamCommands", "Team Not Imported");
constexpr const char* kImportedCaption = "Team Imported";

// "Imported 12 players from roster.txt into hawks.tem.": the scorer sees the import worked.
QString importedText(const Team& team, const QString& from, const QString& into) {
    const int players = team.roster.playerCount();
    return QStringLiteral("Imported %1 %2 from %3 into %4.")
        .arg(players)
        .arg(players == 1 ? QStringLiteral("player") : QStringLiteral("players"),
             QFileInfo(from).fileName(), QFileInfo(into).fileName());
}

}  // namespace

void teamNew(GameWindow& window) {
    Team team;  // logo "default.bmp", fit, no fade
    TeamEdit editor(window.dialogOwner(), team);
    if (editor.execute() != dialog_result::kOk) {
        return;
    }
    QString path = record_files::chooseTeamFile(
        window.dialogOwner(), true, QCoreApplication::translate("TeamCommands", "Save New Team"));
    if (!path.isEmpty()) {
        record_files::saveTeam(window.dialogOwner(), team, path);
    }
}

void teamEdit(GameWindow& window) {
    QString path = record_files::chooseTeamFile(
        window.dialogOwner(), false, QCoreApplication::translate("TeamCommands", "Edit Team"));
    if (!path.isEmpty()) {
        editTeamFile(window, path);
    }
}

void editTeamFile(GameWindow& window, const QString& path) {
    Team team;
    record_files::loadTeam(window.dialogOwner(), team, path);
    TeamEdit editor(window.dialogOwner(), team);
    if (editor.execute() == dialog_result::kOk) {
        record_files::saveTeam(window.dialogOwner(), team, path);
    }
}

void teamImport(GameWindow& window) {
    QWidget* owner = window.dialogOwner();
    const QString text =
        platform().openFileName(owner, QCoreApplication::translate("TeamCommands", "Import Team"),
                                QCoreApplication::translate("TeamCommands", kImportFilter),
                                QString::fromLatin1(kImportExtension));
    if (text.isEmpty()) {
        return;
    }
    team_import::Result imported = team_import::readFile(fromQt(text));
    if (!imported.ok) {
        platform().messageBox(
            owner,
            QCoreApplication::translate("TeamCommands", kCantImport) + "\n" + toQt(imported.error),
            QCoreApplication::translate("TeamCommands", kNotImportedCaption), MessageButtons::Ok,
            MessageIcon::Exclamation);
        return;
    }
    const QString chosen =
        platform().saveFileName(owner, QCoreApplication::translate("TeamCommands", "Save Team As"),
                                QCoreApplication::translate("TeamCommands", kSaveAsFilter),
                                QString::fromLatin1(kTeamExtension));
    if (chosen.isEmpty()) {
        return;
    }
    const QString saved = toQt(team_import::teamFilePath(fromQt(chosen)));
    if (record_files::saveTeam(owner, imported.team, saved)) {
        platform().messageBox(owner, importedText(imported.team, text, saved),
                              QString::fromLatin1(kImportedCaption), MessageButtons::Ok,
                              MessageIcon::Information);
    }
}

}  // namespace team_commands
