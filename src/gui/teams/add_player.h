#pragma once

#include "core/records/game.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// "Add Player": a player who is not on the roster joins the home or the visiting team of the
// game in progress, on the bench. Add Player appends him and closes with 1 (a name the team
// already has is refused, the dialog stays open); Cancel closes with 2 and changes nothing.
class AddPlayer : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kAddResult = 1;

    AddPlayer(QWidget* parent, Game& game);

    void reject() override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void addPlayer();

    Game& game_;
    QLineEdit* name_ = nullptr;
    QComboBox* position_ = nullptr;
    QComboBox* number_ = nullptr;
    QRadioButton* home_ = nullptr;
    QRadioButton* visitor_ = nullptr;
};
