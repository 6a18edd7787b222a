#pragma once

#include "core/records/game.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Edit Player": corrects the names and uniform numbers of the game's players. The edits are
// made on working copies of both teams; OK carries every change into the game's rosters and
// into each event already recorded for the player, Cancel drops them all. A name another
// player of the same team has is refused, since players are told apart by name.
class ModifyPlayer : public ModalDialog {
    Q_OBJECT
public:
    ModifyPlayer(QWidget* parent, Game& game);

    void accept() override;
    void reject() override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    Team& shownTeam() { return showingHome_ ? home_ : visitor_; }
    void showTeam(bool home);
    void fillRosterList();
    void selectRow(int row);
    void showPlayer();
    Player editedPlayer();
    bool commitEdits(bool onlyWhenChanged);
    void rosterSelected(int row);
    void teamClicked(bool home);

    Game& game_;
    Team home_;
    Team visitor_;
    bool showingHome_ = true;
    int editing_ = 0;
    QListWidget* roster_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* number_ = nullptr;
    QRadioButton* homeButton_ = nullptr;
    QRadioButton* visitorButton_ = nullptr;
};
