#pragma once

#include <QPointer>
#include <functional>

#include "gui/scoring/court_host.h"
#include "gui/scoring/team_window.h"

// The usual host of the scoring screen: the main window with its two scoresheets. Repaints
// go to the sheet of the side asked for.
class TeamWindowsHost : public CourtHost {
public:
    using ChangeListener = std::function<void()>;
    using GameSaver = std::function<bool(Game&)>;

    TeamWindowsHost(QWidget* owner, TeamWindow* home, TeamWindow* visitor, QPoint& shotPosition);

    void repaintSheet(Side side, const QRect& band) override;
    void enableOwner() override;
    QPoint& shotDialogPosition() override { return shotPosition_; }
    void gameChanged() override;
    // Without a saver the game is saved to its file with the usual message on failure.
    bool saveGame(Game& game) override;
    // The program's own lengths, as League Options set them.
    const ClockSettings& clockSettings() const override;

    void setChangeListener(ChangeListener listener) { changed_ = std::move(listener); }
    void setGameSaver(GameSaver saver) { saver_ = std::move(saver); }

private:
    QPointer<QWidget> owner_;
    QPointer<TeamWindow> home_;
    QPointer<TeamWindow> visitor_;
    QPoint& shotPosition_;
    ChangeListener changed_;
    GameSaver saver_;
};
