#include "scoring/ui/team_windows_host.h"

TeamWindowsHost::TeamWindowsHost(QWidget* owner, TeamWindow* home, TeamWindow* visitor,
                                 QPoint& shotPosition, EventEditor editor)
    : owner_(owner),
      home_(home),
      visitor_(visitor),
      shotPosition_(shotPosition),
      editor_(std::move(editor)) {}

void TeamWindowsHost::repaintSheet(Side side, const QRect& band) {
    if (TeamWindow* sheet = side == Side::Home ? home_.data() : visitor_.data()) {
        sheet->repaintBand(band);
    }
}

void TeamWindowsHost::enableOwner() {
    if (owner_) {
        owner_->setEnabled(true);
    }
}

void TeamWindowsHost::editEvents(Side side) {
    if (editor_) {
        editor_(side);
    }
}
