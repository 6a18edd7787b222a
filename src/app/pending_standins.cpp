// TEMPORARY stand-ins until the sound branch lands; removed on merge.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/app_state.h"
#include "app/companion_file.h"
#include "app/sound_cues.h"
#include "app/sound_service.h"

// The startup directory wins over the program's own directory. If neither has the file, the
// startup path is returned all the same, so a non-empty result does not prove that the file
// exists.
QString findCompanionFile(const QString& name) {
    const QString here = QDir(QString::fromStdString(startupDirectory().path())).filePath(name);
    if (QFileInfo::exists(here)) {
        return here;
    }
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    return QFileInfo::exists(beside) ? beside : here;
}
bool SoundService::open(const QString&) {
    return false;
}
// Created at the first call and shared by all callers.
SoundService& soundService() {
    static SoundService s;
    return s;
}
void PlayCue(const SoundCue&) {}
