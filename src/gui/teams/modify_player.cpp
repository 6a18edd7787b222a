#include "gui/teams/modify_player.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/records/text_codec.h"
#include "core/teams/in_game_players.h"
#include "core/teams/roster_fields.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_ids.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/field_label.h"
#include "desktop/widgets/fitted_text.h"
#include "gui/teams/player_lists.h"
#include "gui/teams/teams_ids.h"

namespace {

namespace id = modify_player_id;

constexpr int kWidth = 145;
constexpr int kHeight = 178;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("ModifyPlayer", "Edit Player");

}  // namespace

ModifyPlayer::ModifyPlayer(QWidget* parent, Game& game) : ModalDialog(parent), game_(game) {
    setObjectName(QStringLiteral("ModifyPlayer"));
    setHelpPage(*this, help_page::kPlayersDuringAGame);
    home_.copyFrom(game.homeTeam);
    visitor_.copyFrom(game.visitorTeam);
    buildControls();
}

void ModifyPlayer::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    du.emblem(dialog_id::kEmblem, 6, 4);
    du.emblem(dialog_id::kSecondEmblem, 112, 4);

    QLabel* heading = du.staticText(id::kRosterLabel, 8, 31, 129, 8);
    heading->setText(tr("Current Roster"));
    roster_ = du.list(id::kRoster, 8, 40, 129, 62);
    tieLabel(*heading, *roster_);
    name_ = du.edit(id::kName, in_game_players::kEditNameChars, 46, 108, 91);
    du.label(tr("Name:"), 8, 110, 36)->setBuddy(name_);
    number_ = du.dropDown(id::kNumber, 46, 124, 32);
    du.label(tr("Uniform #:"), 8, 126, 36)->setBuddy(number_);
    homeButton_ = du.radio(id::kHomeTeam, tr("Home Team"), 8, 142, 60);
    visitorButton_ = du.radio(id::kVisitingTeam, tr("Visiting Team"), 72, 142, 65);

    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 22, 158, 48);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 76, 158, 48);
    ok->setDefault(true);

    connect(roster_, &QListWidget::currentRowChanged, this, &ModifyPlayer::rosterSelected);
    connect(roster_, &QListWidget::itemDoubleClicked, this,
            [this] { rosterSelected(roster_->currentRow()); });
    connect(homeButton_, &QRadioButton::clicked, this, [this] { teamClicked(true); });
    connect(visitorButton_, &QRadioButton::clicked, this, [this] { teamClicked(false); });
    connect(ok, &QPushButton::clicked, this, &ModifyPlayer::accept);
    connect(cancel, &QPushButton::clicked, this, &ModifyPlayer::reject);
}

void ModifyPlayer::setupWindow() {
    setWindowTitle(tr(kCaption));
    fillEntries(*number_, in_game_players::numberEntries(), -1);
    homeButton_->setChecked(true);
    showTeam(true);
    roster_->setFocus();
}

void ModifyPlayer::showTeam(bool home) {
    showingHome_ = home;
    fillRosterList();
    editing_ = shownTeam().roster.playerCount() > 0 ? 0 : -1;
    selectRow(editing_);
    showPlayer();
}

void ModifyPlayer::fillRosterList() {
    QSignalBlocker block(roster_);
    roster_->clear();
    for (const Player& p : shownTeam().roster.players) {
        roster_->addItem(toQt(p.name));
    }
}

void ModifyPlayer::selectRow(int row) {
    QSignalBlocker block(roster_);
    roster_->setCurrentRow(row);
}

void ModifyPlayer::showPlayer() {
    // With no player to edit there is nowhere to store an edit: the fields stay empty and shut.
    const bool any = editing_ >= 0;
    name_->setEnabled(any);
    number_->setEnabled(any);
    if (!any) {
        name_->clear();
        number_->setCurrentIndex(-1);
        return;
    }
    const Player& p = shownTeam().roster.players[static_cast<std::size_t>(editing_)];
    showEditText(*name_, toQt(p.name));
    QSignalBlocker block(number_);
    number_->setCurrentIndex(roster_fields::numberEntryIndex(p.number));
}

Player ModifyPlayer::editedPlayer() {
    Player p = shownTeam().roster.players[static_cast<std::size_t>(editing_)];
    p.name = text_codec::cutToCharacters(fromQt(name_->text()), in_game_players::kEditNameChars);
    // A stored number the list does not have stays as it is.
    if (number_->currentIndex() >= 0) {
        p.number = static_cast<std::int16_t>(number_->currentIndex() - 1);
    }
    return p;
}

bool ModifyPlayer::commitEdits(bool onlyWhenChanged) {
    if (editing_ < 0) {
        return true;
    }
    Roster& roster = shownTeam().roster;
    Player& current = roster.players[static_cast<std::size_t>(editing_)];
    const Player edited = editedPlayer();
    if (onlyWhenChanged && edited.sameAs(current)) {
        return true;
    }
    if (edited.name != current.name &&
        in_game_players::nameTakenByOther(roster, editing_, edited.name)) {
        refuseTakenName(this, edited.name);
        name_->setFocus();
        name_->selectAll();
        return false;
    }
    current.name = edited.name;
    current.number = edited.number;
    fillRosterList();
    selectRow(editing_);
    return true;
}

void ModifyPlayer::rosterSelected(int row) {
    if (row == editing_ || row < 0) {
        return;
    }
    if (!commitEdits(true)) {
        selectRow(editing_);
        return;
    }
    editing_ = row;
    selectRow(row);
    showPlayer();
}

void ModifyPlayer::teamClicked(bool home) {
    PlayCue(ClickCue);
    if (home == showingHome_) {
        return;
    }
    if (!commitEdits(true)) {
        QSignalBlocker blockHome(homeButton_);
        QSignalBlocker blockVisitor(visitorButton_);
        (showingHome_ ? homeButton_ : visitorButton_)->setChecked(true);
        return;
    }
    showTeam(home);
}

void ModifyPlayer::accept() {
    PlayCue(ClickCue);
    if (!commitEdits(false)) {
        return;
    }
    in_game_players::applyRosterEdits(game_, Side::Home, home_.roster);
    in_game_players::applyRosterEdits(game_, Side::Visitor, visitor_.roster);
    done(dialog_result::kOk);
}

void ModifyPlayer::reject() {
    PlayCue(ClickCue);
    done(dialog_result::kCancel);
}
