#pragma once

#include <QString>
#include <QStringList>

// The files of dir matching the pattern (sorted by name), then its subdirectories as
// "[name]" ("[..]" first when dir has a parent).
QStringList listDirectory(const QString& dir, const QString& pattern);
