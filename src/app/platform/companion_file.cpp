#include "app/platform/companion_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/platform/app_state.h"

QStringList companionDirectories() {
    QStringList dirs;
    dirs << QFile::decodeName(QByteArray::fromStdString(startupDirectory().path()));
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        if (!dirs.contains(programDir)) {
            dirs << programDir;
        }
    }
    return dirs;
}

QString findFileIn(const QString& name, const QStringList& dirs) {
    if (QFileInfo(name).isAbsolute() || dirs.isEmpty()) {
        return name;
    }
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return QDir(dirs.front()).filePath(name);
}

QString findCompanionFile(const QString& name) {
    return findFileIn(name, companionDirectories());
}

QString locateLogoFile(const QString& fileName) {
    if (fileName.isEmpty() || QFileInfo::exists(fileName)) {
        return fileName;
    }
    QString companion = findCompanionFile(fileName);
    // findFileIn returns a path even when it found nothing, so the result is checked before it
    // replaces the team's name.
    return QFileInfo::exists(companion) ? companion : fileName;
}
