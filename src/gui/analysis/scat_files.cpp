#include "gui/analysis/scat_files.h"

#include "core/stats/scatter_info.h"

ScatFiles::ScatFiles(QWidget* parent, ScatterInfo& scatter)
    : GameFilesDialog(parent), scatter_(scatter) {
    setObjectName(QStringLiteral("ScatFiles"));
}

void ScatFiles::handOn(const GameSelection& selection, const std::string& team) {
    selection.handTo(scatter_, team);
}
