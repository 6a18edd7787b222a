#include "gui/teams/team_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/records/record_limits.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/teams/roster_edit.h"
#include "gui/teams/teams_ids.h"
#include "gui/teams/tlogo_static.h"

namespace {

namespace id = team_edit_id;

constexpr int kWidth = 212;
constexpr int kHeight = 134;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("TeamEdit", "Edit Team");
constexpr const char* kLogoFilter = QT_TRANSLATE_NOOP("TeamEdit", "Bitmap (*.bmp)|*.bmp|");
constexpr const char* kLogoExtension = "bmp";
constexpr const char* kLogoChooserTitle = QT_TRANSLATE_NOOP("TeamEdit", "New Logo");
constexpr const char* kPathNotKept = QT_TRANSLATE_NOOP(
    "TeamEdit",
    "A team file cannot keep the path of this picture:\n%1\nIt keeps at most %2 characters, "
    "letters of Western European languages only. Move the picture to a folder with a shorter "
    "name and choose it again.");
constexpr int kLabelX = 38;
constexpr int kNameX = 80;
constexpr int kNameWidth = 94;

QString fadeText(int fade) {
    return QString::asprintf("%3d%%", fade);
}

}  // namespace

TeamEdit::TeamEdit(QWidget* parent, Team& team) : ModalDialog(parent), team_(team) {
    setObjectName(QStringLiteral("TeamEdit"));
    setHelpPage(*this, help_page::kTeam);
    setWindowTitle(tr("Team Dialog"));
    buildControls();
}

void TeamEdit::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    const int limit = record_limits::kMaxTextChars;

    du.label(tr("Team Name:"), kLabelX, 10, 42);
    teamName_ = du.edit(id::kTeamName, limit, kNameX, 8, kNameWidth);
    du.label(tr("Coach:"), kLabelX, 26, 38);
    coach_ = du.edit(id::kCoach, limit, kNameX, 24, kNameWidth);
    du.label(tr("Assistant:"), kLabelX, 42, 38);
    assistant_ = du.edit(id::kAssistant, limit, kNameX, 40, kNameWidth);
    // The basketball emblems stand in the top corners, around the names.
    du.emblem(dialog_id::kEmblem, 6, 8);
    du.emblem(dialog_id::kSecondEmblem, 178, 8);

    du.label(tr("Team Logo:"), 8, 60, 50);
    logo_ = new TLogoStatic(this, id::kLogo, team_.logoFade, toQt(team_.logoFile));
    logo_->setGeometry(du.rect(8, 70, 59, 38));

    du.label(tr("Logo Layout:"), 76, 60, 50);
    logoMode_ = du.dropDown(id::kLogoMode, 76, 70, 64);
    du.label(tr("Fade:"), 76, 92, 20);
    fade_ = du.staticText(id::kFade, 98, 92, 20, DialogUnits::kLabelHeight);
    QToolButton* up = du.arrowButton(id::kFadeUp, bitmap_id::kArrowUp, true, 120, 88);
    QToolButton* down = du.arrowButton(id::kFadeDown, bitmap_id::kArrowDown, false, 120, 96);
    // The fade has no field to type in, so its arrows take the focus here: Tab, then Space.
    for (QToolButton* arrow : {up, down}) {
        arrow->setFocusPolicy(Qt::TabFocus);
    }

    QPushButton* newLogo = du.button(id::kNewLogo, tr("&New Logo..."), 156, 68, 48);
    QPushButton* roster = du.button(id::kEditRoster, tr("&Edit Roster"), 156, 88, 48);
    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 104, 114, 48);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 156, 114, 48);
    ok->setDefault(true);

    connect(up, &QToolButton::clicked, this, [this] { stepFade(kFadeStep); });
    connect(down, &QToolButton::clicked, this, [this] { stepFade(-kFadeStep); });
    connect(newLogo, &QPushButton::clicked, this, &TeamEdit::newLogo);
    connect(roster, &QPushButton::clicked, this, &TeamEdit::editRoster);
    connect(ok, &QPushButton::clicked, this, &TeamEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &TeamEdit::reject);
}

void TeamEdit::setupWindow() {
    setWindowTitle(tr(kCaption));
    showEditText(*teamName_, toQt(team_.teamName));
    showEditText(*coach_, toQt(team_.coach));
    showEditText(*assistant_, toQt(team_.assistant));
    logoMode_->clear();
    logoMode_->addItems({tr("Fit to Window"), tr("Tile"), tr("Center")});
    bool knownMode = team_.logoMode >= 0 && team_.logoMode < logoMode_->count();
    logoMode_->setCurrentIndex(knownMode ? team_.logoMode : -1);
    showFade();
    focusWithTextSelected(*teamName_);
    logo_->setupWindow();
}

void TeamEdit::showFade() {
    fade_->setText(fadeText(team_.logoFade));
}

void TeamEdit::stepFade(int step) {
    int fade = team_.logoFade + step;
    if (fade < 0 || fade > kMaxFade) {
        return;
    }
    team_.logoFade = static_cast<std::int16_t>(fade);
    showFade();
    logo_->setFade(team_.logoFade);
    logo_->ReloadLogo();
    logo_->repaint();
}

void TeamEdit::newLogo() {
    QString path = platform().openFileName(this, tr(kLogoChooserTitle), tr(kLogoFilter),
                                           QString::fromLatin1(kLogoExtension));
    if (path.isEmpty()) {
        return;
    }
    if (!Team::keepsLogoPath(fromQt(path))) {
        // Taken as it is, the path would be cut on saving and the logo lost at the next use.
        platform().messageBox(this, tr(kPathNotKept).arg(path).arg(record_limits::kMaxPathChars),
                              QString(), MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    team_.logoFile = fromQt(path);
    logo_->SetLogoFile(path);
    logo_->repaint();
}

void TeamEdit::editRoster() {
    Team working;
    working.roster.appendAll(team_.roster);
    PlayCue(ClickCue);
    RosterEdit roster(this, working);
    if (roster.execute() == dialog_result::kOk) {
        team_.roster.assignFrom(working.roster);
    }
}

void TeamEdit::accept() {
    PlayCue(ClickCue);
    team_.teamName = fromQt(teamName_->text());
    team_.coach = fromQt(coach_->text());
    team_.assistant = fromQt(assistant_->text());
    done(dialog_result::kOk);
}

void TeamEdit::reject() {
    PlayCue(ClickCue);
    done(dialog_result::kCancel);
}

void TeamEdit::done(int result) {
    team_.logoMode = static_cast<std::int16_t>(logoMode_->currentIndex());
    ModalDialog::done(result);
}
