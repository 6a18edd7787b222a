#include "gui/teams/game_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "core/teams/game_setup_fields.h"
#include "core/teams/lineup_check.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/file_text.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/teams/team_edit.h"
#include "gui/teams/teams_ids.h"
#include "gui/teams/todays_date.h"

namespace {

namespace id = game_edit_id;

constexpr int kWidth = 220;
constexpr int kHeight = 189;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("GameEdit", "Edit Game Information");
constexpr const char* kNotSelectedCaption = QT_TRANSLATE_NOOP("GameEdit", "Team Not Selected");
constexpr const char* kSelectTeamFirst =
    QT_TRANSLATE_NOOP("GameEdit", "You must first select a team.");
constexpr const char* kSelectTeamsFirst =
    QT_TRANSLATE_NOOP("GameEdit", "You must first select teams.");
constexpr const char* kCannotSave = QT_TRANSLATE_NOOP("GameEdit", "Cannot Save");
constexpr const char* kTeamsNotSelected = QT_TRANSLATE_NOOP("GameEdit", "Teams Not Selected.");
constexpr int kRefereeY = 49;
constexpr int kRefereeStep = 13;

std::string& headerTeamName(GameHeader& header, Side side) {
    return side == Side::Home ? header.homeTeamName : header.visitorTeamName;
}

// A stored value that needs more characters than the field takes for typing (games saved by
// earlier versions hold seasons such as 126) widens the field, so it is shown as stored and
// an OK without typing keeps it.
void showWhole(QLineEdit& field, int typedChars, const std::string& text) {
    const QString shown = toQt(text);
    limitToFileText(field, std::max(typedChars, static_cast<int>(shown.size())));
    showEditText(field, shown);
}

}  // namespace

GameEdit::GameEdit(QWidget* parent, Game& game) : ModalDialog(parent), game_(game) {
    setObjectName(QStringLiteral("GameEdit"));
    setHelpPage(*this, help_page::kGameSetup);
    setWindowTitle(tr("Edit Game"));
    if (game.isNew) {
        workingHeader_ = game_setup::newGameHeader(todaysDate());
    } else {
        homeSelected_ = 1;
        visitorSelected_ = 1;
        workingHeader_ = game.header;
    }
    buildControls();
}

bool GameEdit::isSelected(Side side) const {
    return (side == Side::Home ? homeSelected_ : visitorSelected_) == 1;
}

void GameEdit::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);

    du.label(tr("Date:"), 8, 10, 20);
    date_ = du.edit(id::kDate, game_setup::kDateChars, 30, 8, 46);
    du.label(tr("Time:"), 84, 10, 20);
    time_ = du.edit(id::kTime, game_setup::kTimeChars, 104, 8, 34);
    du.label(tr("Season:"), 148, 10, 28);
    season_ = du.edit(id::kSeason, game_setup::kSeasonChars, 178, 8, 20);
    QToolButton* up = du.arrowButton(id::kSeasonUp, bitmap_id::kArrowUp, true, 200, 6);
    QToolButton* down = du.arrowButton(id::kSeasonDown, bitmap_id::kArrowDown, false, 200, 14);

    du.label(tr("Court:"), 8, 26, 20);
    court_ = du.edit(id::kCourt, game_setup::kNameChars, 30, 24, 108);

    du.frame(tr("Referees:"), 8, 36, 134, 68);
    for (int i = 0; i < kReferees; ++i) {
        int y = kRefereeY + i * kRefereeStep;
        du.label(QStringLiteral("%1.").arg(i + 1), 16, y + 2, 10);
        referees_[i] = du.edit(id::kReferee1 + i, game_setup::kNameChars, 28, y, 106);
        // The label says only "1."; the frame says whose names these are.
        referees_[i]->setAccessibleName(QStringLiteral("Referee %1").arg(i + 1));
    }
    du.emblem(dialog_id::kEmblem, 158, 34);
    du.emblem(dialog_id::kSecondEmblem, 158, 68);

    du.frame(tr("Home Team"), 8, 106, 100, 60);
    homeBox_ = du.staticText(id::kHomeBox, 14, 119, 90, 27);
    QPushButton* selectHome = du.button(id::kSelectHome, tr("&Select Team"), 12, 148);
    QPushButton* editHome = du.button(id::kEditHome, tr("&Edit Team"), 60, 148);
    du.frame(tr("Visiting Team"), 112, 106, 100, 60);
    visitorBox_ = du.staticText(id::kVisitorBox, 118, 119, 90, 27);
    QPushButton* selectVisitor = du.button(id::kSelectVisitor, tr("Select &Team"), 116, 148);
    QPushButton* editVisitor = du.button(id::kEditVisitor, tr("E&dit Team"), 164, 148);
    // The frames say whose team a button is for; a screen reader hears it from these.
    for (QPushButton* button : {selectHome, editHome}) {
        button->setAccessibleDescription(QStringLiteral("Home Team"));
    }
    for (QPushButton* button : {selectVisitor, editVisitor}) {
        button->setAccessibleDescription(QStringLiteral("Visiting Team"));
    }

    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 40, 170);
    QPushButton* start = du.button(id::kStartGame, tr("St&art Game"), 88, 170);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 136, 170);
    ok->setDefault(true);

    connect(up, &QToolButton::clicked, this, [this] { stepSeason(true); });
    connect(down, &QToolButton::clicked, this, [this] { stepSeason(false); });
    connect(selectHome, &QPushButton::clicked, this, [this] { selectTeam(Side::Home); });
    connect(selectVisitor, &QPushButton::clicked, this, [this] { selectTeam(Side::Visitor); });
    connect(editHome, &QPushButton::clicked, this, [this] { editTeam(Side::Home); });
    connect(editVisitor, &QPushButton::clicked, this, [this] { editTeam(Side::Visitor); });
    connect(ok, &QPushButton::clicked, this, &GameEdit::accept);
    connect(start, &QPushButton::clicked, this, &GameEdit::startGame);
    connect(cancel, &QPushButton::clicked, this, &GameEdit::reject);
}

void GameEdit::setupWindow() {
    setWindowTitle(tr(kCaption));
    showWhole(*season_, game_setup::kSeasonChars, game_setup::seasonText(workingHeader_.season));
    showWhole(*date_, game_setup::kDateChars, game_setup::dateText(workingHeader_));
    showEditText(*court_, toQt(workingHeader_.court));
    const std::array<const std::string*, kReferees> names = {
        &workingHeader_.referee1, &workingHeader_.referee2, &workingHeader_.referee3,
        &workingHeader_.referee4};
    for (int i = 0; i < kReferees; ++i) {
        showEditText(*referees_[i], toQt(*names[i]));
    }
    showWhole(*time_, game_setup::kTimeChars, game_setup::timeText(workingHeader_));
    showTeamBoxes();
    focusWithTextSelected(*date_);
}

void GameEdit::showTeamBoxes() {
    auto boxText = [this](Side side) {
        return isSelected(side) ? toQt(game_setup::teamBoxText(game_.team(side))) : QString();
    };
    showFittedText(*homeBox_, boxText(Side::Home));
    showFittedText(*visitorBox_, boxText(Side::Visitor));
}

void GameEdit::stepSeason(bool up) {
    PlayCue(ClickCue);
    int season = up ? game_setup::seasonUp(workingHeader_.season)
                    : game_setup::seasonDown(workingHeader_.season);
    workingHeader_.season = static_cast<std::int16_t>(season);
    showWhole(*season_, game_setup::kSeasonChars, game_setup::steppedSeasonText(season));
}

void GameEdit::selectTeam(Side side) {
    PlayCue(ClickCue);
    QString path = record_files::chooseTeamFile(this, false, tr("Select Team"));
    Team loaded;
    if (path.isEmpty() || !record_files::loadTeam(this, loaded, path)) {
        return;
    }
    game_.team(side) = std::move(loaded);
    headerTeamName(workingHeader_, side) = game_.team(side).teamName;
    (side == Side::Home ? homeSelected_ : visitorSelected_) = 1;
    showTeamBoxes();
}

void GameEdit::editTeam(Side side) {
    PlayCue(ClickCue);
    if (!isSelected(side)) {
        exclaim(kSelectTeamFirst, kNotSelectedCaption);
        return;
    }
    Team copy = game_.team(side);
    TeamEdit editor(this, copy);
    if (editor.execute() == dialog_result::kOk) {
        game_.team(side) = std::move(copy);
        showTeamBoxes();
    }
}

void GameEdit::readFields() {
    game_setup::readSeason(fromQt(season_->text()), workingHeader_);
    game_setup::readDate(fromQt(date_->text()), workingHeader_);
    workingHeader_.court = game_setup::nameText(fromQt(court_->text()));
    const std::array<std::string*, kReferees> names = {
        &workingHeader_.referee1, &workingHeader_.referee2, &workingHeader_.referee3,
        &workingHeader_.referee4};
    for (int i = 0; i < kReferees; ++i) {
        *names[i] = game_setup::nameText(fromQt(referees_[i]->text()));
    }
    game_setup::readTime(fromQt(time_->text()), workingHeader_);
    game_.header = workingHeader_;
    game_.isNew = true;
}

void GameEdit::accept() {
    if (!isSelected(Side::Home) || !isSelected(Side::Visitor)) {
        exclaim(kTeamsNotSelected, kCannotSave);
        return;
    }
    readFields();
    PlayCue(ClickCue);
    done(dialog_result::kOk);
}

bool GameEdit::lineupPasses(Side side) {
    lineup_check::Fault fault = lineup_check::checkLineup(game_.team(side).roster);
    if (fault == lineup_check::Fault::None) {
        return true;
    }
    platform().messageBox(this, toQt(lineup_check::faultMessage(fault, side)),
                          QString::fromLatin1(lineup_check::kCaption), MessageButtons::Ok,
                          MessageIcon::Exclamation);
    return false;
}

void GameEdit::startGame() {
    if (!isSelected(Side::Home) || !isSelected(Side::Visitor)) {
        exclaim(kSelectTeamsFirst, kNotSelectedCaption);
        return;
    }
    if (!lineupPasses(Side::Visitor) || !lineupPasses(Side::Home)) {
        return;
    }
    PlayCue(GameStartCue);
    readFields();
    done(id::kStartGameResult);
}

void GameEdit::reject() {
    done(dialog_result::kCancel);
}

void GameEdit::exclaim(const char* text, const char* caption) {
    platform().messageBox(this, tr(text), tr(caption), MessageButtons::Ok,
                          MessageIcon::Exclamation);
}
