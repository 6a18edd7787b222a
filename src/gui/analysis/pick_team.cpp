#include "gui/analysis/pick_team.h"

#include <QPushButton>
#include <QRadioButton>

#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/analysis/analysis_ids.h"

namespace {

namespace id = pick_team_id;

constexpr int kWidth = 150;
constexpr int kHeight = 74;

}  // namespace

PickTeam::PickTeam(QWidget* parent, const QString& homeName, const QString& visitorName)
    : ModalDialog(parent), homeName_(homeName), visitorName_(visitorName) {
    setObjectName(QStringLiteral("PickTeam"));
    setHelpPage(*this, help_page::kChoosingGames);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void PickTeam::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    useFixedDialogFrame(*this);
    du.frame(tr("Analyze"), 6, 4, 138, 42);
    home_ = du.radio(id::kHome, QString(), 14, 16, 124);
    visitor_ = du.radio(id::kVisitor, QString(), 14, 30, 124);
    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 44, 54, 46);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 98, 54, 46);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(home_->isChecked() ? id::kHomeResult : id::kVisitorResult);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(dialog_result::kCancel);
    });
}

void PickTeam::setupWindow() {
    // A long name is fitted to its choice, whole in its tool tip.
    showFittedCaption(*home_, homeName_);
    showFittedCaption(*visitor_, visitorName_);
    home_->setChecked(true);
    home_->setFocus();
}
