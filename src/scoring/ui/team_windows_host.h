#pragma once

#include <QPointer>
#include <functional>

#include "scoring/ui/court_host.h"
#include "scoring/ui/team_window.h"

// The usual host of the scoring screen: the main window with its two scoresheets. Repaints
// go to the sheet of the side asked for; event editing goes to the editor given, if any.
class TeamWindowsHost : public CourtHost {
public:
    using EventEditor = std::function<void(Side)>;

    TeamWindowsHost(QWidget* owner, TeamWindow* home, TeamWindow* visitor, QPoint& shotPosition,
                    EventEditor editor = {});

    void repaintSheet(Side side, const QRect& band) override;
    void enableOwner() override;
    QPoint& shotDialogPosition() override { return shotPosition_; }
    void editEvents(Side side) override;

private:
    QPointer<QWidget> owner_;
    QPointer<TeamWindow> home_;
    QPointer<TeamWindow> visitor_;
    QPoint& shotPosition_;
    EventEditor editor_;
};
