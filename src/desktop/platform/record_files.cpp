#include "desktop/platform/record_files.h"

#include <QFileInfo>

#include "core/records/game_file_lock.h"
#include "core/records/game_safekeeping.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"

namespace record_files {
namespace {

constexpr const char* kTeamFilter = "Team Files (*.tem)|*.tem|";
constexpr const char* kTeamExtension = "tem";
constexpr const char* kGameFilter = "Game Files (*.gam)|*.gam|";
constexpr const char* kGameExtension = "gam";
constexpr const char* kDiskFull = "Disk Full ?";
constexpr const char* kCantSaveTeam = "Can't save team !";
constexpr const char* kCantSaveGame = "Can't save game !";
constexpr const char* kCantLoadTeam = "Can't load team !";

void exclaim(QWidget* owner, const QString& text, const char* caption) {
    platform().messageBox(owner, text, QString::fromLatin1(caption), MessageButtons::Ok,
                          MessageIcon::Exclamation);
}

void tellHeldElsewhere(QWidget* owner) {
    platform().messageBox(owner, QString::fromLatin1(GameFileLock::kHeldElsewhere), QString(),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}

QString chooseFile(QWidget* owner, bool forSaving, const QString& title, const char* filter,
                   const char* extension) {
    const QString filterText = QString::fromLatin1(filter);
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
    exclaim(owner, QString::fromLatin1(kCantSaveTeam) + "\n" + toQt(error), kDiskFull);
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
        platform().detailedMessageBox(owner, QString::fromLatin1(kCantSaveGame), toQt(error),
                                      QString::fromLatin1(kDiskFull), MessageButtons::Ok,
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
    exclaim(owner, QString::fromLatin1(kCantLoadGame) + "\n" + toQt(reason), kFileCorrupt);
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
