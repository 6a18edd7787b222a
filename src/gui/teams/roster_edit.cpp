#include "gui/teams/roster_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "desktop/widgets/folder_list.h"
#include "gui/teams/teams_ids.h"

namespace {

namespace id = roster_edit_id;

constexpr int kWidth = 222;
constexpr int kHeight = 188;
constexpr const char* kCaption = QT_TRANSLATE_NOOP("RosterEdit", "Edit Roster");
constexpr const char* kNoPlayerCaption = QT_TRANSLATE_NOOP("RosterEdit", "No Player Selected");
constexpr const char* kConflictText = QT_TRANSLATE_NOOP(
    "RosterEdit", "Can't start two players at same position!  Player moved to bench.");
constexpr const char* kConflictCaption =
    QT_TRANSLATE_NOOP("RosterEdit", "Starter already at that position!");

// The radio buttons of the starting slots, laid out like a half court: guards at the top,
// the center between them below, the forwards below him, "Not a Starter" under all.
struct SlotButton {
    const char* text;
    int x;
    int y;
};
constexpr std::array<SlotButton, kFloorSlots + 1> kSlotButtons = {{
    {QT_TRANSLATE_NOOP("RosterEdit", "Not a Starter"), 140, 120},
    {QT_TRANSLATE_NOOP("RosterEdit", "&Guard"), 120, 78},
    {QT_TRANSLATE_NOOP("RosterEdit", "G&uard"), 170, 78},
    {QT_TRANSLATE_NOOP("RosterEdit", "C&enter"), 146, 92},
    {QT_TRANSLATE_NOOP("RosterEdit", "&Forward"), 120, 106},
    {QT_TRANSLATE_NOOP("RosterEdit", "F&orward"), 170, 106},
}};
constexpr int kSlotButtonWidth = 42;
constexpr int kNotStarterWidth = 56;

}  // namespace

RosterEdit::RosterEdit(QWidget* parent, Team& team) : ModalDialog(parent), team_(team) {
    setObjectName(QStringLiteral("RosterEdit"));
    setHelpPage(*this, help_page::kRoster);
    buildControls();
}

void RosterEdit::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);

    du.label(tr("Current Roster"), 8, 5, 96);
    rosterList_ = du.list(id::kRosterList, 8, 14, 96, 78);
    du.label(tr("Starting Lineup"), 112, 5, 102);
    lineupList_ = du.list(id::kLineupList, 112, 14, 102, 50);

    du.label(tr("Name:"), 8, 100, 30);
    name_ = du.edit(id::kName, roster_fields::kNameFieldChars, 40, 98, 64);
    du.label(tr("Position"), 8, 116, 30);
    position_ = du.dropDown(id::kPosition, 40, 114, 64);
    du.label(tr("Number"), 8, 132, 30);
    number_ = du.dropDown(id::kNumber, 40, 130, 36);

    du.frame(tr("Starting Position"), 112, 67, 102, 67);
    slots_ = new QButtonGroup(this);
    for (int slot = 0; slot <= kFloorSlots; ++slot) {
        const SlotButton& b = kSlotButtons[slot];
        slotButtons_[slot] = du.radio(id::kNotStarter + slot, tr(b.text), b.x, b.y,
                                      slot == 0 ? kNotStarterWidth : kSlotButtonWidth);
        slots_->addButton(slotButtons_[slot], slot);
        // Two guards and two forwards: a screen reader tells them apart by their slot.
        if (slot > 0) {
            slotButtons_[slot]->setAccessibleDescription(
                QStringLiteral("Starting position %1").arg(slot));
        }
    }

    // The player's buttons under his fields; OK and Cancel under the lineup.
    QPushButton* add = du.button(id::kAddPlayer, tr("&Add Player"), 8, 148, 47);
    QPushButton* update = du.button(id::kUpdatePlayer, tr("&Update Player"), 57, 148, 47);
    QPushButton* remove = du.button(id::kDelete, tr("&Delete"), 8, 166, 47);
    clearButton_ = du.checkBox(id::kClearData, tr("C&lear Data"), 59, 168, 45);
    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 112, 166, 49);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 165, 166, 49);
    ok->setDefault(true);
    du.emblem(dialog_id::kEmblem, 150, 138);

    // An entry picked, not the current one: a list makes its first entry current when the Tab
    // key brings the focus to it, and passing through must not show (or save) anyone.
    auto onPick = [this](QListWidget* list, void (RosterEdit::*picked)()) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, picked] {
            if (selectedRowOf(*list) >= 0) {
                (this->*picked)();
            }
        });
    };
    onPick(rosterList_, &RosterEdit::rosterSelected);
    onPick(lineupList_, &RosterEdit::lineupSelected);
    connect(rosterList_, &QListWidget::itemDoubleClicked, this, &RosterEdit::rosterSelected);
    connect(lineupList_, &QListWidget::itemDoubleClicked, this, &RosterEdit::lineupSelected);
    connect(add, &QPushButton::clicked, this, &RosterEdit::addPlayer);
    connect(update, &QPushButton::clicked, this, &RosterEdit::rosterSelected);
    connect(remove, &QPushButton::clicked, this, &RosterEdit::deletePlayer);
    connect(clearButton_, &QCheckBox::clicked, this, &RosterEdit::clearData);
    connect(ok, &QPushButton::clicked, this, &RosterEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &RosterEdit::reject);
}

void RosterEdit::setupWindow() {
    setWindowTitle(tr(kCaption));
    fillPositionAndNumberLists();
    fillRosterList();
    fillLineupList();
    if (team_.roster.playerCount() > 0) {
        showFields(team_.roster.players.front());
        selectRosterRow(0);
        currentPlayer_ = 0;
    } else {
        currentPlayer_ = -1;
    }
}

void RosterEdit::fillPositionAndNumberLists() {
    QSignalBlocker blockPosition(position_);
    QSignalBlocker blockNumber(number_);
    position_->clear();
    for (int code = 0; code < position::kCount; ++code) {
        position_->addItem(toQt(positionName(code)));
    }
    number_->clear();
    number_->addItem(QStringLiteral("00"));
    for (int n = 0; n <= roster_fields::kHighestNumber; ++n) {
        number_->addItem(QString::number(n));
    }
    position_->setCurrentIndex(-1);
    number_->setCurrentIndex(-1);
}

void RosterEdit::fillRosterList() {
    QSignalBlocker block(rosterList_);
    rosterList_->clear();
    for (const Player& p : team_.roster.players) {
        rosterList_->addItem(toQt(roster_fields::rosterEntryText(p)));
    }
}

void RosterEdit::fillLineupList() {
    QSignalBlocker block(lineupList_);
    lineupList_->clear();
    QStringList starters;
    for (const Player& p : team_.roster.players) {
        if (p.floorSlot != 0) {
            starters << toQt(roster_fields::lineupEntryText(p));
        }
    }
    // The list keeps itself sorted as a desktop list box does: alphabetically, ignoring case.
    std::stable_sort(starters.begin(), starters.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    lineupList_->addItems(starters);
}

void RosterEdit::showFields(const Player& player) {
    showEditText(*name_, toQt(player.name));
    QSignalBlocker blockPosition(position_);
    QSignalBlocker blockNumber(number_);
    position_->setCurrentIndex(player.position >= position::kGuard &&
                                       player.position <= position::kForward
                                   ? player.position
                                   : position::kBench);
    number_->setCurrentIndex(roster_fields::numberEntryIndex(player.number));
    checkSlot(player.floorSlot);
}

void RosterEdit::showCurrentPlayer() {
    if (currentPlayer_ == -1) {
        return;
    }
    setWindowTitle(
        tr("Player %1 out of %2").arg(currentPlayer_ + 1).arg(team_.roster.playerCount()));
    showFields(team_.roster.players[currentPlayer_]);
}

void RosterEdit::checkSlot(int slot) {
    if (slot >= 0 && slot <= kFloorSlots) {
        slotButtons_[slot]->setChecked(true);
        return;
    }
    // A slot no button stands for: leave none checked.
    slots_->setExclusive(false);
    for (QRadioButton* b : slotButtons_) {
        b->setChecked(false);
    }
    slots_->setExclusive(true);
}

int RosterEdit::checkedSlot() const {
    int slot = slots_->checkedId();
    return slot < 0 ? 0 : slot;
}

roster_fields::Fields RosterEdit::fields() const {
    return {fromQt(name_->text()), position_->currentIndex(), number_->currentIndex(),
            checkedSlot()};
}

Player RosterEdit::readFields(int replacing) {
    roster_fields::ReadResult read = roster_fields::readPlayer(fields(), team_.roster, replacing);
    if (read.slotConflict) {
        platform().messageBox(this, tr(kConflictText), tr(kConflictCaption), MessageButtons::Ok,
                              MessageIcon::Exclamation);
    }
    QSignalBlocker block(position_);
    position_->setCurrentIndex(read.player.position);
    return read.player;
}

void RosterEdit::saveCurrentPlayer() {
    if (currentPlayer_ == -1) {
        return;
    }
    Player player = readFields(currentPlayer_);
    team_.roster.players[currentPlayer_] = player;
    checkSlot(player.floorSlot);
    fillLineupList();
    fillRosterList();
}

void RosterEdit::selectRosterRow(int row) {
    QSignalBlocker block(rosterList_);
    rosterList_->setCurrentRow(row);
    if (row < 0) {
        rosterList_->clearSelection();
    }
}

void RosterEdit::selectLineupText(const QString& text) {
    QSignalBlocker block(lineupList_);
    QList<QListWidgetItem*> found = lineupList_->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        lineupList_->setCurrentRow(-1);
        lineupList_->clearSelection();
    } else {
        lineupList_->setCurrentItem(found.front());
    }
}

void RosterEdit::rosterSelected() {
    int noted = selectedRowOf(*rosterList_);
    if (team_.roster.playerCount() == 0) {
        return;
    }
    saveCurrentPlayer();
    currentPlayer_ = static_cast<std::int16_t>(noted);
    selectRosterRow(noted);
    selectLineupText(noted >= 0 ? rosterList_->item(noted)->text() : QString());
    showCurrentPlayer();
}

void RosterEdit::lineupSelected() {
    if (team_.roster.playerCount() == 0) {
        return;
    }
    const int row = selectedRowOf(*lineupList_);
    QString noted = row < 0 ? QString() : lineupList_->item(row)->text();
    saveCurrentPlayer();
    selectLineupText(noted);
    const std::vector<Player>& players = team_.roster.players;
    auto it = std::find_if(players.begin(), players.end(), [&](const Player& p) {
        return toQt(roster_fields::rosterEntryText(p)) == noted;
    });
    if (it != players.end()) {
        currentPlayer_ = static_cast<std::int16_t>(it - players.begin());
        selectRosterRow(currentPlayer_);
    }
    showCurrentPlayer();
}

void RosterEdit::addPlayer() {
    PlayCue(ClickCue);
    Player player = readFields(-1);
    team_.roster.append(player);
    name_->clear();
    fillRosterList();
    clearFields();
    if (player.floorSlot != 0) {
        fillLineupList();
    }
}

void RosterEdit::deletePlayer() {
    PlayCue(ClickCue);
    if (team_.roster.playerCount() == 0 || currentPlayer_ == -1) {
        return;
    }
    bool wasStarter = team_.roster.players[currentPlayer_].floorSlot != 0;
    team_.roster.removeAt(currentPlayer_);
    fillRosterList();
    if (wasStarter) {
        checkSlot(0);
        fillLineupList();
    }
    clearFields();
}

void RosterEdit::clearData() {
    clearButton_->setChecked(false);
    PlayCue(ClickCue);
    clearFields();
}

// Clear Data without its click: blank name, nothing selected anywhere, no current player.
// The starting-slot radio buttons keep their state.
void RosterEdit::clearFields() {
    name_->clear();
    {
        QSignalBlocker blockPosition(position_);
        QSignalBlocker blockNumber(number_);
        position_->setCurrentIndex(-1);
        number_->setCurrentIndex(-1);
    }
    selectLineupText(QString());
    selectRosterRow(-1);
    currentPlayer_ = -1;
    setWindowTitle(tr(kNoPlayerCaption));
}

void RosterEdit::accept() {
    PlayCue(ClickCue);
    if (team_.roster.playerCount() > 0 && currentPlayer_ != -1) {
        // OK writes straight into the player shown, without the conflict test, and keeps
        // his played-in-period flags.
        Player read = roster_fields::readPlayer(fields(), Roster{}).player;
        Player& shown = team_.roster.players[currentPlayer_];
        shown.name = read.name;
        shown.position = read.position;
        shown.number = read.number;
        shown.floorSlot = read.floorSlot;
    }
    done(dialog_result::kOk);
}

void RosterEdit::reject() {
    PlayCue(ClickCue);
    done(dialog_result::kCancel);
}
