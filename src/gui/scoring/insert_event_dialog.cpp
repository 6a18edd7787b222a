#include "gui/scoring/insert_event_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/scoring/event_edit_fields.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/t_shot_from_dialog.h"

namespace {

namespace fields = event_edit_fields;

void fill(QComboBox* list, const std::vector<std::string>& entries, int selected) {
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& entry : entries) {
        list->addItem(toQt(entry));
    }
    list->setCurrentIndex(selected);
}

QComboBox* addList(QFormLayout* form, const char* label, const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromLatin1(label).remove(QLatin1Char('&')));
    form->addRow(QString::fromLatin1(label), list);
    return list;
}

QString spotText(ShotSpot spot) {
    return spot.x == 0 && spot.y == 0 ? QStringLiteral("none")
                                      : QStringLiteral("%1, %2").arg(spot.x).arg(spot.y);
}

}  // namespace

InsertEventDialog::InsertEventDialog(QWidget* parent, const Game& game, Side side, int period,
                                     ThreePointArc threePointArc, QPoint& shotDialogPosition)
    : ModalDialog(parent),
      game_(game),
      startSide_(side),
      startPeriod_(period),
      threePointArc_(threePointArc),
      shotDialogPosition_(shotDialogPosition) {
    setObjectName(QStringLiteral("InsertEvent"));
    setWindowTitle(QString::fromLatin1(kCaption));
    buildControls();
}

void InsertEventDialog::buildControls() {
    auto* form = new QFormLayout(this);
    team_ = addList(form, "&Team:", "InsertTeam");
    player_ = addList(form, "&Player:", "InsertPlayer");
    type_ = addList(form, "Event T&ype:", "InsertType");
    kind_ = addList(form, "&Sub Type:", "InsertKind");
    period_ = addList(form, "P&eriod:", "InsertPeriod");
    spotButton_ = new QPushButton(QStringLiteral("Shot Sp&ot..."));
    spotButton_->setObjectName(QStringLiteral("InsertSpot"));
    spotLabel_ = new QLabel;
    spotLabel_->setObjectName(QStringLiteral("InsertSpotText"));
    form->addRow(spotButton_, spotLabel_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    form->addRow(buttons);
    connect(team_, &QComboBox::currentIndexChanged, this, &InsertEventDialog::fillPlayers);
    connect(type_, &QComboBox::currentIndexChanged, this, &InsertEventDialog::typeChosen);
    connect(player_, &QComboBox::currentIndexChanged, this, &InsertEventDialog::updateOk);
    connect(spotButton_, &QPushButton::clicked, this, &InsertEventDialog::chooseSpot);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void InsertEventDialog::setupWindow() {
    fill(team_, {game_.homeTeam.teamName, game_.visitorTeam.teamName},
         startSide_ == Side::Home ? 0 : 1);
    fillPlayers();
    fill(type_, fields::typeEntries(), fields::kNone);
    typeChosen();
    fill(period_, fields::periodEntries(game_.usesHalves != 0),
         std::clamp(startPeriod_, 0, fields::kPeriodEntries - 1));
    spotLabel_->setText(spotText(spot_));
    team_->setFocus();
}

Side InsertEventDialog::side() const {
    return team_->currentIndex() == 1 ? Side::Visitor : Side::Home;
}

void InsertEventDialog::fillPlayers() {
    fill(player_, fields::playerEntries(game_.team(side()).roster), fields::kNone);
    updateOk();
}

void InsertEventDialog::typeChosen() {
    const int type = type_->currentIndex();
    const std::vector<std::string> kinds = fields::subTypeEntries(type);
    fill(kind_, kinds, kinds.empty() ? fields::kNone : 1);
    kind_->setEnabled(!kinds.empty());
    updateOk();
}

void InsertEventDialog::chooseSpot() {
    const GameEvent e = event();
    TShotFromDialog dialog(this, threePointArc_, spot_, shotDialogPosition_,
                           fields::isThreePointShot(e));
    dialog.execute();
    if (dialog.wasClicked()) {
        spot_ = dialog.spot();
        spotLabel_->setText(spotText(spot_));
    }
}

void InsertEventDialog::updateOk() {
    const int type = type_->currentIndex();
    const bool typed = type > event_type::kNoEvent;
    const bool hasPlayer = type == event_type::kTimeOut || player_->currentIndex() >= 0;
    ok_->setEnabled(typed && hasPlayer);
    spotButton_->setEnabled(fields::asksShotPoint(event()));
}

GameEvent InsertEventDialog::event() const {
    GameEvent e;
    fields::applySelection(e, game_.team(side()).roster,
                           {player_->currentIndex(), type_->currentIndex(), kind_->currentIndex(),
                            period_->currentIndex()});
    if (fields::asksShotPoint(e)) {
        e.shotX = spot_.x;
        e.shotY = spot_.y;
    }
    return e;
}
