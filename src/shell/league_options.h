#pragma once

#include "desktop/platform/modal_dialog.h"

class Game;
class QComboBox;
class QRadioButton;

// Options > League Options: edits the process-wide league rules. OK stores every control at
// once; Cancel changes nothing. Choosing halves while a game is scored moves the game's
// second or fourth quarter to the first or second half.
class LeagueOptions : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kListLength = 10;

    LeagueOptions(QWidget* parent, Game* gameBeingScored);

    // The period a game in progress moves to when halves are chosen.
    static int periodForHalves(int currentPeriod);

protected:
    void setupWindow() override;
    void reject() override;

private:
    void okClicked();
    void cancelClicked();

    Game* game_;
};
