#include "gui/analysis/stat_files.h"

#include "core/stats/stat.h"

StatFiles::StatFiles(QWidget* parent, Stat& stat) : GameFilesDialog(parent), stat_(stat) {
    setObjectName(QStringLiteral("StatFiles"));
}

void StatFiles::handOn(const GameSelection& selection, const std::string& team) {
    selection.handTo(stat_, team);
}
