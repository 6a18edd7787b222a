#pragma once

#include <QPoint>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/event_choice.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// "Insert Event": a forgotten event for the play-by-play to put in its place: the team, the
// player, the type and its kind, the period and, for a field goal, the spot on the court.
// OK is offered once a type is chosen and, for any type but a time out, a player.
class InsertEventDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Insert Event";

    // side and period start the team and period lists.
    InsertEventDialog(QWidget* parent, const Game& game, Side side, int period,
                      ThreePointArc threePointArc, QPoint& shotDialogPosition);

    Side side() const;
    // The event as chosen; its order is set where it is inserted.
    GameEvent event() const;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void fillPlayers();
    void typeChosen();
    void chooseSpot();
    void updateOk();

    const Game& game_;
    Side startSide_;
    int startPeriod_;
    ThreePointArc threePointArc_;
    QPoint& shotDialogPosition_;
    ShotSpot spot_{};
    QComboBox* team_ = nullptr;
    QComboBox* player_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* period_ = nullptr;
    QPushButton* spotButton_ = nullptr;
    QLabel* spotLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
};
