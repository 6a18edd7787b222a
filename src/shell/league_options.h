#pragma once

#include "core/records/clock_settings.h"
#include "desktop/platform/modal_dialog.h"

class Game;
class QComboBox;
class QRadioButton;

// Options > League Options: edits the process-wide league rules. OK stores every control at
// once; Cancel changes nothing. Choosing halves while a game is scored moves the game's
// second or fourth quarter to the first or second half. The Game Clock group sets the lengths
// of a period (of the scheme checked) and of an overtime, in minutes.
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
    void schemeToggled(bool halves);
    void okClicked();
    void cancelClicked();

    Game* game_;
    // The lengths as the dialog shows them: the period length follows the scheme checked.
    ClockSettings clock_;
    bool clockShowsHalves_ = false;
};
