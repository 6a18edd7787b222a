#include "gui/scoring/edit_event.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_ids.h"
#include "desktop/widgets/dialog_units.h"
#include "gui/scoring/scoring_ids.h"
#include "gui/scoring/t_shot_from_dialog.h"

namespace {

namespace id = edit_event_id;
namespace fields = event_edit_fields;

constexpr int kWidth = 245;
constexpr int kHeight = 104;
constexpr const char* kTemplateCaption = QT_TRANSLATE_NOOP("EditEvent", "Edit Events");
constexpr int kLabelX = 6;
constexpr int kListX = 44;
constexpr int kRightLabelX = 128;
constexpr int kRightListX = 170;
constexpr int kNarrowList = 78;
constexpr int kRightList = 69;
constexpr int kEventList = 195;
constexpr int kButtonsY = 84;

void select(QComboBox* list, int index) {
    QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

}  // namespace

EditEvent::EditEvent(QWidget* parent, Game& game, Side side, const LeagueRules& rules,
                     QPoint& shotDialogPosition, std::function<void()> changed)
    : ModalDialog(parent),
      game_(game),
      side_(side),
      rules_(rules),
      shotDialogPosition_(shotDialogPosition),
      changed_(std::move(changed)) {
    setObjectName(QStringLiteral("EditEvent"));
    setHelpPage(*this, help_page::kCorrecting);
    setWindowTitle(tr(kTemplateCaption));
    buildControls();
}

void EditEvent::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);

    // The labels name their lists, so a screen reader and Tab order follow the template.
    auto row = [&du](const char* label, int x, int listX, int y, int listId, int width) {
        QComboBox* list = du.dropDown(listId, listX, y - 2, width);
        du.label(tr(label), x, y, listX - x - 2)->setBuddy(list);
        return list;
    };
    events_ =
        row(QT_TRANSLATE_NOOP("EditEvent", "Event:"), kLabelX, kListX, 8, id::kEvent, kEventList);
    player_ = row(QT_TRANSLATE_NOOP("EditEvent", "Player:"), kLabelX, kListX, 26, id::kPlayer,
                  kNarrowList);
    type_ = row(QT_TRANSLATE_NOOP("EditEvent", "Event Type:"), kRightLabelX, kRightListX, 26,
                id::kType, kRightList);
    subType_ = row(QT_TRANSLATE_NOOP("EditEvent", "Sub Type:"), kLabelX, kListX, 44, id::kSubType,
                   kNarrowList);
    period_ = row(QT_TRANSLATE_NOOP("EditEvent", "Quarter:"), kRightLabelX, kRightListX, 44,
                  id::kPeriod, kRightList);
    setTabOrder(events_, player_);
    setTabOrder(player_, type_);
    setTabOrder(type_, subType_);
    setTabOrder(subType_, period_);

    du.emblem(dialog_id::kEmblem, 8, 62);
    QPushButton* update = du.button(id::kUpdate, tr("&Update Event"), kListX, kButtonsY, 50);
    QPushButton* remove = du.button(id::kDelete, tr("&Delete Event"), 98, kButtonsY, 50);
    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 152, kButtonsY, 42);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 197, kButtonsY, 42);
    ok->setDefault(true);

    connect(events_, &QComboBox::currentIndexChanged, this, &EditEvent::showSelectedEvent);
    connect(type_, &QComboBox::currentIndexChanged, this, &EditEvent::typeChosen);
    connect(update, &QPushButton::clicked, this, &EditEvent::updateEvent);
    connect(remove, &QPushButton::clicked, this, &EditEvent::deleteEvent);
    connect(ok, &QPushButton::clicked, this, &EditEvent::accept);
    connect(cancel, &QPushButton::clicked, this, &EditEvent::reject);
}

void EditEvent::setupWindow() {
    setWindowTitle(tr(kCaption));
    fillList(type_, fields::typeEntries());
    fillList(period_, fields::periodEntries(game_.usesHalves));
    fillList(player_, fields::playerEntries(game_.team(side_).roster));
    fillEventList();
    const int last = events_->count() - 1;
    if (last >= 0) {
        select(events_, startAt_ >= 0 && startAt_ <= last ? startAt_ : last);
        showSelectedEvent();
    }
    events_->setFocus();
}

void EditEvent::fillList(QComboBox* list, const std::vector<std::string>& entries) {
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& entry : entries) {
        list->addItem(toQt(entry));
    }
    list->setCurrentIndex(fields::kNone);
}

void EditEvent::fillEventList() {
    fillList(events_, fields::eventLines(game_.events(side_), game_.usesHalves));
}

void EditEvent::fillSubTypes(int type) {
    fillList(subType_, fields::subTypeEntries(type));
}

GameEvent* EditEvent::selectedEvent() {
    std::vector<GameEvent>& list = game_.events(side_);
    const int index = events_->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

fields::Selection EditEvent::selection() const {
    return {player_->currentIndex(), type_->currentIndex(), subType_->currentIndex(),
            period_->currentIndex()};
}

void EditEvent::showSelectedEvent() {
    const GameEvent* event = selectedEvent();
    if (!event) {
        return;
    }
    const fields::Selection shown =
        fields::selectionFor(*event, game_.team(side_).roster, selection());
    select(player_, shown.player);
    select(type_, shown.type);
    fillSubTypes(event->type);
    select(subType_, shown.kind);
    select(period_, shown.period);
}

void EditEvent::typeChosen() {
    fillSubTypes(type_->currentIndex());
}

void EditEvent::updateEvent() {
    PlayCue(ClickCue);
    GameEvent* event = selectedEvent();
    if (!event) {
        return;
    }
    fields::applySelection(*event, game_.team(side_).roster, selection());
    if (fields::asksShotPoint(*event)) {
        askShotPoint(*event);
    }
    fillEventList();
    clearSelections();
    changed_();
}

void EditEvent::askShotPoint(GameEvent& event) {
    const int answer = platform().messageBox(this, tr(kShotPointQuestion), tr(kShotPointCaption),
                                             MessageButtons::YesNo, MessageIcon::Question);
    if (answer != dialog_result::kYes) {
        return;
    }
    TShotFromDialog dialog(this, rules_.threePointArc, ShotSpot{event.shotX, event.shotY},
                           shotDialogPosition_, fields::isThreePointShot(event));
    dialog.execute();
    if (dialog.wasClicked()) {
        event.shotX = dialog.spot().x;
        event.shotY = dialog.spot().y;
    }
}

void EditEvent::deleteEvent() {
    PlayCue(ClickCue);
    if (fields::deleteEvent(game_, side_, events_->currentIndex())) {
        fillEventList();
        changed_();
    }
    clearSelections();
}

// After an update or a deletion nothing is selected; the keyboard goes back to the event list,
// where the next correction starts.
void EditEvent::clearSelections() {
    for (QComboBox* list : {events_, player_, type_, subType_, period_}) {
        select(list, fields::kNone);
    }
    events_->setFocus();
}

void EditEvent::purgeBothSides() {
    const bool home = game_.purgeDeleted(Side::Home);
    const bool visitor = game_.purgeDeleted(Side::Visitor);
    if (home || visitor) {
        changed_();
    }
}

void EditEvent::accept() {
    updateEvent();
    purgeBothSides();
    done(dialog_result::kOk);
}

void EditEvent::reject() {
    PlayCue(ClickCue);
    purgeBothSides();
    done(dialog_result::kCancel);
}
