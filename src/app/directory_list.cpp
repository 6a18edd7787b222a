/*
 * Reads the directory twice so that the pattern filters only the files, while subdirectories are
 * listed whether or not they match it.
 */
#include "app/directory_list.h"

#include <QDir>

QStringList listDirectory(const QString& dir, const QString& pattern) {
    QDir d(dir);
    QStringList entries = d.entryList(QStringList{pattern}, QDir::Files, QDir::Name);
    if (!d.isRoot()) {
        entries << QStringLiteral("[..]");
    }
    for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        entries << QStringLiteral("[%1]").arg(sub);
    }
    return entries;
}
