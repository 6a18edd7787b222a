#pragma once

#include <QString>
#include <QStringList>

// The program's companion files (sound, help, wallpaper) are looked for first in the
// directory the program was started from, then beside the program, then in the data folder
// of an installation made by cmake --install (../share/hoopsheet from the program's folder).
QStringList companionDirectories();

// The folders of the files that come with the program: beside it, then the installed data
// folder. Only these, never the start-up folder, are trusted for the program's own code-like
// files such as its translations.
QStringList programDataDirectories();

// The path of name in the first of dirs that holds it; when none does, its path in the first
// directory, so that a failure names the place it was expected. An absolute name is taken as
// it stands.
QString findFileIn(const QString& name, const QStringList& dirs);

// findFileIn(name, companionDirectories()).
QString findCompanionFile(const QString& name);

// A team's logo file: as named when it exists (a relative name from the current folder), else
// among the companion files, where the default and sample logos are installed; a logo found
// nowhere keeps the name the team gives, so a failure names it.
QString locateLogoFile(const QString& fileName);
