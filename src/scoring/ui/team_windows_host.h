#pragma once

#include <QPointer>

#include "scoring/ui/court_host.h"
#include "scoring/ui/team_window.h"

// The usual host of the scoring screen: the main window with its two scoresheets. Repaints
// go to the sheet of the side asked for.
class TeamWindowsHost : public CourtHost {
public:
    TeamWindowsHost(QWidget* owner, TeamWindow* home, TeamWindow* visitor, QPoint& shotPosition);

    void repaintSheet(Side side, const QRect& band) override;
    void enableOwner() override;
    QPoint& shotDialogPosition() override { return shotPosition_; }

private:
    QPointer<QWidget> owner_;
    QPointer<TeamWindow> home_;
    QPointer<TeamWindow> visitor_;
    QPoint& shotPosition_;
};
