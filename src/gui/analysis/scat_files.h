#pragma once

#include "gui/analysis/game_files_dialog.h"

class ScatterInfo;

// The game selection of the shot analysis: OK hands the games and the team to the chart.
class ScatFiles : public GameFilesDialog {
    Q_OBJECT
public:
    ScatFiles(QWidget* parent, ScatterInfo& scatter);

protected:
    void handOn(const GameSelection& selection, const std::string& team) override;

private:
    ScatterInfo& scatter_;
};
