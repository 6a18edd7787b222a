#pragma once

#include <QString>

#include "core/records/game.h"

class GameSafekeeping;
class QWidget;

// Team and game files read and written from the dialogs and commands, with the failures
// told to the user: a save that fails must never lose the team or game without a word.
namespace record_files {

// What is shown when a game file cannot be loaded, and the caption.
inline constexpr const char* kCantLoadGame = QT_TRANSLATE_NOOP("RecordFiles", "Can't load game !");
inline constexpr const char* kFileCorrupt = QT_TRANSLATE_NOOP("RecordFiles", "File corrupt ?");

// The file chooser for team or game files, with the kind's filter and default extension:
// for saving when forSaving, else for opening. Empty when the user cancels.
QString chooseTeamFile(QWidget* owner, bool forSaving, const QString& title);
QString chooseGameFile(QWidget* owner, bool forSaving, const QString& title);

// Saves and, on failure, shows "Can't save team !" with the reason (caption "Disk Full ?").
bool saveTeam(QWidget* owner, Team& team, const QString& path);
// Saves and, on failure, shows "Can't save game !" with the caption "Disk Full ?". The game
// takes path as its file name either way. The game in progress is saved through its
// safekeeping, which keeps its lock and recovery copy with the file; a file another copy of
// the program is scoring is refused with "This game is open in another copy of Hoopsheet".
bool saveGame(QWidget* owner, Game& game, const QString& path, GameSafekeeping* keeping = nullptr);
// Tells that the file is being scored by another copy of the program when it is; true then.
bool refuseIfHeldElsewhere(QWidget* owner, const QString& path);

// Loads a team file into team. A file that cannot be opened is passed over in silence and
// leaves team empty with path as its file name; a damaged one is also reported.
bool loadTeam(QWidget* owner, Team& team, const QString& path);

// Shows kCantLoadGame with the reason under it (caption kFileCorrupt).
void reportUnloadableGame(QWidget* owner, const std::string& reason);
// Loads a game file into game; one that cannot be loaded is reported that way.
bool loadGame(QWidget* owner, Game& game, const QString& path);

}  // namespace record_files
