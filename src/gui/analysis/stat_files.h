#pragma once

#include "gui/analysis/game_files_dialog.h"

class Stat;

// The game selection of the statistics: OK hands the games and the team to the Stat.
class StatFiles : public GameFilesDialog {
    Q_OBJECT
public:
    StatFiles(QWidget* parent, Stat& stat);

protected:
    void handOn(const GameSelection& selection, const std::string& team) override;

private:
    Stat& stat_;
};
