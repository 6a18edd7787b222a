#include "gui/teams/add_player.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/teams/in_game_players.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_ids.h"
#include "desktop/widgets/dialog_units.h"
#include "gui/teams/player_lists.h"
#include "gui/teams/teams_ids.h"

namespace {

namespace id = add_player_id;

constexpr int kWidth = 173;
constexpr int kHeight = 130;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("AddPlayer", "Add Player");

}  // namespace

AddPlayer::AddPlayer(QWidget* parent, Game& game) : ModalDialog(parent), game_(game) {
    setObjectName(QStringLiteral("AddPlayer"));
    setHelpPage(*this, help_page::kPlayersDuringAGame);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void AddPlayer::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    du.emblem(dialog_id::kEmblem, 6, 6);
    du.emblem(dialog_id::kSecondEmblem, 140, 6);

    name_ = du.edit(id::kName, in_game_players::kAddNameChars, 76, 34, 90);
    du.label(tr("Name:"), 38, 36, 36)->setBuddy(name_);
    position_ = du.dropDown(id::kPosition, 76, 50, 60);
    du.label(tr("Position:"), 38, 52, 36)->setBuddy(position_);
    number_ = du.dropDown(id::kNumber, 76, 66, 32);
    du.label(tr("Uniform #:"), 38, 68, 36)->setBuddy(number_);

    du.frame(tr("Add Player To:"), 38, 82, 128, 24);
    home_ = du.radio(id::kHomeTeam, tr("Home Team"), 44, 92, 56);
    visitor_ = du.radio(id::kVisitingTeam, tr("Visiting Team"), 104, 92, 60);

    QPushButton* add = du.button(id::kAdd, tr("&Add Player"), 38, 112, 60);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 106, 112, 60);
    add->setDefault(true);
    connect(add, &QPushButton::clicked, this, &AddPlayer::addPlayer);
    connect(cancel, &QPushButton::clicked, this, &AddPlayer::reject);
}

void AddPlayer::setupWindow() {
    fillEntries(*position_, in_game_players::positionEntries(), position::kBench);
    fillEntries(*number_, in_game_players::numberEntries(), 0);  // "00"
    home_->setChecked(true);
    name_->setFocus();
}

void AddPlayer::addPlayer() {
    PlayCue(ClickCue);
    const Player player = in_game_players::newPlayer(
        fromQt(name_->text()), position_->currentIndex(), number_->currentIndex());
    const Side side = visitor_->isChecked() ? Side::Visitor : Side::Home;
    if (!in_game_players::addPlayer(game_, side, player)) {
        refuseTakenName(this, player.name);
        name_->setFocus();
        name_->selectAll();
        return;
    }
    done(kAddResult);
}

void AddPlayer::reject() {
    PlayCue(ClickCue);
    done(dialog_result::kCancel);
}
