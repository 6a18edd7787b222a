#include "desktop/platform/companion_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "desktop/platform/app_state.h"

namespace {

// Where cmake --install puts the companion files, from the folder holding the program.
constexpr const char* kInstalledData = "/../share/hoopsheet";

}  // namespace

QStringList companionDirectories() {
    QStringList dirs;
    dirs << QFile::decodeName(QByteArray::fromStdString(startupDirectory().path()));
    for (const QString& dir : programDataDirectories()) {
        if (!dirs.contains(dir)) {
            dirs << dir;
        }
    }
    return dirs;
}

QStringList programDataDirectories() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + kInstalledData)};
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
    return QFileInfo::exists(companion) ? companion : fileName;
}
