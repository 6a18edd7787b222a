#include "desktop/platform/record_files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/records/game_file_lock.h"
#include "core/records/game_safekeeping.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"

namespace record_files {
namespace {

constexpr const char* kTeamFilter = QT_TRANSLATE_NOOP("RecordFiles", "Team Files (*.tem)|*.tem|");
constexpr const char* kTeamExtension = "tem";
constexpr const char* kGameFilter = QT_TRANSLATE_NOOP("RecordFiles", "Game Files (*.gam)|*.gam|");
constexpr const char* kGameExtension = "gam";
constexpr const char* kDiskFull = QT_TRANSLATE_NOOP("RecordFiles", "Disk Full ?");
constexpr const char* kCantSaveTeam = QT_TRANSLATE_NOOP("RecordFiles", "Can't save team !");
constexpr const char* kCantSaveGame = QT_TRANSLATE_NOOP("RecordFiles", "Can't save game !");
constexpr const char* kCantLoadTeam = QT_TRANSLATE_NOOP("RecordFiles", "Can't load team !");

void exclaim(QWidget* owner, const QString& text, const char* caption) {
    platform().messageBox(owner, text, QCoreApplication::translate("RecordFiles", caption),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}

void tellHeldElsewhere(QWidget* owner) {
    platform().messageBox(owner, QString::fromLatin1(GameFileLock::kHeldElsewhere), QString(),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}

QString chooseFile(QWidget* owner, bool forSaving, const QString& title, const char* filter,
                   const char* extension) {
    const QString filterText = QCoreApplication::translate("RecordFiles", filter);
    const QString extensionText = QString::fromLatin1(extension);
    return forSaving ? platform().saveFileName(owner, title, filterText, extensionText)
                     : platform().openFileName(owner, title, filterText, extensionText);
}

}  // namespace

QString chooseTeamFile(QWidget* owner, bool forSaving, const QString& title) {
    return chooseFile(owner, forSaving, title, kTeamFilter, kTeamExtension);
}

QString chooseGameFile(QWidget* owner, bool forSaving, const QString& title) {
    return chooseFile(owner, forSaving, title, kGameFilter, kGameExtension);
}

bool saveTeam(QWidget* owner, Team& team, const QString& path) {
    std::string error;
    if (team.save(fromQt(path), &error)) {
        return true;
    }
    exclaim(owner, QCoreApplication::translate("RecordFiles", kCantSaveTeam) + "\n" + toQt(error),
            kDiskFull);
    return false;
}

bool saveGame(QWidget* owner, Game& game, const QString& path, GameSafekeeping* keeping) {
    // The game takes the path even when the save fails, so a later Save tries it again.
    game.fileName = fromQt(path);
    std::string error;
    if (keeping ? keeping->save(game, game.fileName, error) : game.save(game.fileName, &error)) {
        return true;
    }
    if (error == GameFileLock::kHeldElsewhere) {
        tellHeldElsewhere(owner);
    } else {
        // The wording is fixed; the reason (write-protected, no such folder, disk full)
        // goes beneath it.
        platform().detailedMessageBox(
            owner, QCoreApplication::translate("RecordFiles", kCantSaveGame), toQt(error),
            QCoreApplication::translate("RecordFiles", kDiskFull), MessageButtons::Ok,
            MessageIcon::Exclamation);
    }
    return false;
}

bool refuseIfHeldElsewhere(QWidget* owner, const QString& path) {
    if (!GameFileLock::heldElsewhere(fromQt(path))) {
        return false;
    }
    tellHeldElsewhere(owner);
    return true;
}

bool loadTeam(QWidget* owner, Team& team, const QString& path) {
    std::string error;
    if (team.load(fromQt(path), &error)) {
        return true;
    }
    // A missing or unreadable file goes unmentioned; one that is damaged, or is no file at
    // all, is named with the reason. Nothing here opens a FIFO, which would wait for a writer.
    if (const QFileInfo info(path); info.exists() && (!info.isFile() || info.isReadable())) {
        exclaim(owner, toQt(error), kCantLoadTeam);
    }
    return false;
}

void reportUnloadableGame(QWidget* owner, const std::string& reason) {
    exclaim(owner, QCoreApplication::translate("RecordFiles", kCantLoadGame) + "\n" + toQt(reason),
            kFileCorrupt);
}

bool loadGame(QWidget* owner, Game& game, const QString& path) {
    std::string error;
    if (game.load(fromQt(path), &error)) {
        return true;
    }
    reportUnloadableGame(owner, error);
    return false;
}

}  // namespace record_files
