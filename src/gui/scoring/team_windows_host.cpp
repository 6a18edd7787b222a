#include "gui/scoring/team_windows_host.h"

#include "desktop/platform/app_state.h"

#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"

TeamWindowsHost::TeamWindowsHost(QWidget* owner, TeamWindow* home, TeamWindow* visitor,
                                 QPoint& shotPosition)
    : owner_(owner), home_(home), visitor_(visitor), shotPosition_(shotPosition) {}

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

void TeamWindowsHost::gameChanged() {
    for (TeamWindow* sheet : {home_.data(), visitor_.data()}) {
        if (sheet) {
            sheet->followGame();
        }
    }
    if (changed_) {
        changed_();
    }
}

bool TeamWindowsHost::saveGame(Game& game) {
    if (saver_) {
        return saver_(game);
    }
    return record_files::saveGame(owner_, game, toQt(game.fileName));
}

const ClockSettings& TeamWindowsHost::clockSettings() const {
    return ::clockSettings();
}
