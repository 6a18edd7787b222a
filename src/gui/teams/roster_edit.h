#pragma once

#include <array>
#include <cstdint>

#include "core/records/team.h"
#include "core/teams/roster_fields.h"
#include "desktop/platform/modal_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The roster editor: adds, changes and deletes the players of a team and sets who starts in
// which slot. Every change goes straight into the team it is given; the caller hands it a
// copy when it must be able to cancel. Results: 1 OK, 2 Cancel.
class RosterEdit : public ModalDialog {
    Q_OBJECT
public:
    RosterEdit(QWidget* parent, Team& team);

    int currentPlayer() const { return currentPlayer_; }

    void accept() override;
    void reject() override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void fillPositionAndNumberLists();
    void fillRosterList();
    void fillLineupList();
    void showFields(const Player& player);
    void showCurrentPlayer();
    void checkSlot(int slot);
    int checkedSlot() const;
    roster_fields::Fields fields() const;
    Player readFields(int replacing);
    void saveCurrentPlayer();
    void selectRosterRow(int row);
    void selectLineupText(const QString& text);
    void clearFields();

    void rosterSelected();
    void lineupSelected();
    void addPlayer();
    void deletePlayer();
    void clearData();

    Team& team_;
    std::int16_t currentPlayer_ = -1;
    QListWidget* rosterList_ = nullptr;
    QListWidget* lineupList_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* position_ = nullptr;
    QComboBox* number_ = nullptr;
    QButtonGroup* slots_ = nullptr;
    std::array<QRadioButton*, kFloorSlots + 1> slotButtons_{};
    QCheckBox* clearButton_ = nullptr;
};
