#include "shell/league_options.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/records/game.h"
#include "core/records/period.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/choice_button.h"
#include "desktop/widgets/dialog_frame.h"
#include "shell/app_ids.h"

namespace id = league_options_id;

namespace {

QRadioButton* radio(QWidget* parent, int controlId, const char* text) {
    auto* button = new ChoiceButton(QCoreApplication::translate("LeagueOptions", text), parent);
    setControlId(button, controlId);
    return button;
}

QComboBox* list(QWidget* parent, int controlId) {
    auto* box = new QComboBox(parent);
    setControlId(box, controlId);
    return box;
}

QLabel* text(QWidget* parent, const char* caption) {
    return new QLabel(QCoreApplication::translate("LeagueOptions", caption), parent);
}

QGroupBox* radioGroup(QWidget* parent, const char* caption,
                      std::initializer_list<std::pair<int, const char*>> buttons) {
    auto* group = new QGroupBox(QCoreApplication::translate("LeagueOptions", caption), parent);
    auto* column = new QVBoxLayout(group);
    for (const auto& [controlId, label] : buttons) {
        column->addWidget(radio(group, controlId, label));
    }
    column->addStretch();
    return group;
}

// A sentence row of the Fouls group: "Foul Out After [5th] Foul".
void sentenceRow(QGridLayout* grid, int row, QWidget* parent, const char* before, int listId,
                 const char* after) {
    QLabel* label = text(parent, before);
    QComboBox* choice = list(parent, listId);
    // The sentence's start names the list to a screen reader.
    label->setBuddy(choice);
    grid->addWidget(label, row, 0);
    grid->addWidget(choice, row, 1);
    grid->addWidget(text(parent, after), row, 2);
}

QGroupBox* foulsGroup(QWidget* parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("LeagueOptions", "Fouls"), parent);
    auto* grid = new QGridLayout(group);
    sentenceRow(grid, 0, group, QT_TRANSLATE_NOOP("LeagueOptions", "Foul Out After"), id::kFoulOut,
                QT_TRANSLATE_NOOP("LeagueOptions", "Foul"));
    sentenceRow(grid, 1, group, QT_TRANSLATE_NOOP("LeagueOptions", "Foul Trouble After"),
                id::kFoulTrouble, QT_TRANSLATE_NOOP("LeagueOptions", "Foul"));
    sentenceRow(grid, 2, group, QT_TRANSLATE_NOOP("LeagueOptions", "Bonus After"), id::kBonus,
                QT_TRANSLATE_NOOP("LeagueOptions", "Foul In"));
    auto* span = new QHBoxLayout;
    span->addWidget(radio(group, id::kBonusHalf, QT_TRANSLATE_NOOP("LeagueOptions", "H&alf")));
    span->addWidget(
        radio(group, id::kBonusQuarter, QT_TRANSLATE_NOOP("LeagueOptions", "Q&uarter")));
    grid->addLayout(span, 2, 3);
    grid->setColumnStretch(4, 1);
    return group;
}

QGroupBox* timeOutsGroup(QWidget* parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("LeagueOptions", "Time Outs"), parent);
    auto* row = new QHBoxLayout(group);
    row->addWidget(list(group, id::kTimeOuts));
    row->addWidget(text(group, QT_TRANSLATE_NOOP("LeagueOptions", "Per")));
    row->addWidget(radio(group, id::kTimeOutsHalf, QT_TRANSLATE_NOOP("LeagueOptions", "Ha&lf")));
    row->addWidget(radio(group, id::kTimeOutsGame, QT_TRANSLATE_NOOP("LeagueOptions", "&Game")));
    row->addStretch();
    return group;
}

// "Period Length [8] Minutes": a whole number of minutes the clock runs.
void minutesRow(QGridLayout* grid, int row, QWidget* parent, const char* caption, int spinId) {
    auto* spin = new QSpinBox(parent);
    setControlId(spin, spinId);
    spin->setRange(ClockSettings::kMinMinutes, ClockSettings::kMaxMinutes);
    auto* label = new QLabel(QCoreApplication::translate("LeagueOptions", caption), parent);
    label->setBuddy(spin);
    grid->addWidget(label, row, 0);
    grid->addWidget(spin, row, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("LeagueOptions", "Minutes"), parent),
                    row, 2);
}

QGroupBox* clockGroup(QWidget* parent) {
    auto* group = new QGroupBox(QCoreApplication::translate("LeagueOptions", "Game Clock"), parent);
    auto* grid = new QGridLayout(group);
    minutesRow(grid, 0, group, QT_TRANSLATE_NOOP("LeagueOptions", "Pe&riod Length"),
               id::kPeriodMinutes);
    minutesRow(grid, 1, group, QT_TRANSLATE_NOOP("LeagueOptions", "O&vertime Length"),
               id::kOvertimeMinutes);
    grid->setColumnStretch(3, 1);
    return group;
}

QSpinBox* spinById(const QWidget* dialog, int controlId) {
    return findControl<QSpinBox>(dialog, controlId);
}

QRadioButton* radioById(const QWidget* dialog, int controlId) {
    return findControl<QRadioButton>(dialog, controlId);
}

bool isChecked(const QWidget* dialog, int controlId) {
    return radioById(dialog, controlId)->isChecked();
}

void check(const QWidget* dialog, int controlId) {
    radioById(dialog, controlId)->setChecked(true);
}

QComboBox* listById(const QWidget* dialog, int controlId) {
    return findControl<QComboBox>(dialog, controlId);
}

// The ordinal suffixes as the rules give them, for the catalogue: a language writes its own
// ordinals by translating them (German "5." takes "." for each).
[[maybe_unused]] constexpr const char* kOrdinalSuffixes[] = {
    QT_TRANSLATE_NOOP("LeagueOptions", "st"), QT_TRANSLATE_NOOP("LeagueOptions", "nd"),
    QT_TRANSLATE_NOOP("LeagueOptions", "rd"), QT_TRANSLATE_NOOP("LeagueOptions", "th")};

QString entryText(int listId, int value) {
    return listId == id::kTimeOuts
               ? QString::number(value)
               : QString::number(value) +
                     QCoreApplication::translate("LeagueOptions", ordinalSuffix(value).c_str());
}

// The entries 1..10, each carrying its value. A value outside them, as a hand-edited settings
// file may hold, gets an entry of its own (first below 1, last above 10), so that OK without
// touching the list keeps it.
void fillList(const QWidget* dialog, int listId, int value) {
    QComboBox* box = listById(dialog, listId);
    box->clear();
    for (int n = 1; n <= LeagueOptions::kListLength; ++n) {
        box->addItem(entryText(listId, n), n);
    }
    if (value < 1) {
        box->insertItem(0, entryText(listId, value), value);
    } else if (value > LeagueOptions::kListLength) {
        box->addItem(entryText(listId, value), value);
    }
    box->setCurrentIndex(box->findData(value));
}

// The selected entry's value; no selection stores 0.
std::int16_t selectedValue(const QWidget* dialog, int controlId) {
    const QComboBox* box = listById(dialog, controlId);
    return static_cast<std::int16_t>(box->currentIndex() < 0 ? 0 : box->currentData().toInt());
}

}  // namespace

LeagueOptions::LeagueOptions(QWidget* parent, Game* gameBeingScored)
    : ModalDialog(parent), game_(gameBeingScored) {
    setObjectName(controlName(id::kDialog));
    setHelpPage(*this, help_page::kLeagueOptions);
    setWindowTitle(tr("League Options"));

    auto* heading = new QLabel(tr("League Options"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    auto* top = new QHBoxLayout;
    top->addWidget(radioGroup(this, QT_TRANSLATE_NOOP("LeagueOptions", "Periods"),
                              {{id::kHalves, QT_TRANSLATE_NOOP("LeagueOptions", "&Halves")},
                               {id::kQuarters, QT_TRANSLATE_NOOP("LeagueOptions", "&Quarters")}}));
    top->addWidget(radioGroup(this, QT_TRANSLATE_NOOP("LeagueOptions", "3-Point Arc"),
                              {{id::kArcNone, QT_TRANSLATE_NOOP("LeagueOptions", "&None")},
                               {id::kArcCollege, QT_TRANSLATE_NOOP("LeagueOptions", "&College")},
                               {id::kArcPro, QT_TRANSLATE_NOOP("LeagueOptions", "&Pro")}}));

    QPushButton* ok = dialogButton(*this, dialog_id::kOk, tr("&OK"));
    QPushButton* cancel = dialogButton(*this, dialog_id::kCancel, tr("&Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &LeagueOptions::okClicked);
    connect(cancel, &QPushButton::clicked, this, &LeagueOptions::cancelClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(emblemHeading(*this, heading, dialog_id::kEmblem, dialog_id::kSecondEmblem));
    layout->addLayout(top);
    layout->addWidget(foulsGroup(this));
    layout->addWidget(timeOutsGroup(this));
    layout->addWidget(clockGroup(this));
    layout->addLayout(buttons);
    connect(radioById(this, id::kHalves), &QRadioButton::toggled, this,
            &LeagueOptions::schemeToggled);
    useFixedDialogFrame(*this);
}

int LeagueOptions::periodForHalves(int currentPeriod) {
    switch (currentPeriod) {
        case period::kSecondQuarter:
            return period::kFirstQuarter;
        case period::kFourthQuarter:
            return period::kThirdQuarter;
        default:
            return currentPeriod;
    }
}

void LeagueOptions::setupWindow() {
    setWindowTitle(tr("Select League Options"));
    const LeagueRules& rules = leagueRules();
    check(this, rules.usesHalves ? id::kHalves : id::kQuarters);
    const int arc = static_cast<int>(rules.threePointArc);
    const bool knownArc = arc >= static_cast<int>(ThreePointArc::kNone) &&
                          arc <= static_cast<int>(ThreePointArc::kPro);
    check(this, id::kArcNone + (knownArc ? arc : 0));
    fillList(this, id::kFoulOut, rules.foulOutAfter);
    fillList(this, id::kFoulTrouble, rules.foulTroubleAfter);
    fillList(this, id::kBonus, rules.bonusAfter);
    fillList(this, id::kTimeOuts, rules.timeOutsPerPeriod);
    check(this, rules.bonusPeriodIsQuarter ? id::kBonusQuarter : id::kBonusHalf);
    check(this, rules.timeOutPeriodIsHalf ? id::kTimeOutsHalf : id::kTimeOutsGame);
    clock_ = clockSettings();
    clockShowsHalves_ = rules.usesHalves;
    spinById(this, id::kPeriodMinutes)->setValue(clock_.periodMinutes(clockShowsHalves_));
    spinById(this, id::kOvertimeMinutes)->setValue(clock_.overtimeMinutes);
}

void LeagueOptions::schemeToggled(bool halves) {
    QSpinBox* period = spinById(this, id::kPeriodMinutes);
    clock_.setPeriodMinutes(clockShowsHalves_, period->value());
    clockShowsHalves_ = halves;
    period->setValue(clock_.periodMinutes(halves));
}

void LeagueOptions::okClicked() {
    PlayCue(ClickCue);
    LeagueRules& rules = leagueRules();
    if (isChecked(this, id::kHalves)) {
        rules.usesHalves = true;
        if (game_) {
            game_->currentPeriod = static_cast<std::int16_t>(periodForHalves(game_->currentPeriod));
        }
    } else {
        rules.usesHalves = false;
    }
    rules.threePointArc = isChecked(this, id::kArcNone)      ? ThreePointArc::kNone
                          : isChecked(this, id::kArcCollege) ? ThreePointArc::kCollege
                                                             : ThreePointArc::kPro;
    rules.foulOutAfter = selectedValue(this, id::kFoulOut);
    rules.foulTroubleAfter = selectedValue(this, id::kFoulTrouble);
    rules.bonusAfter = selectedValue(this, id::kBonus);
    rules.timeOutsPerPeriod = selectedValue(this, id::kTimeOuts);
    rules.bonusPeriodIsQuarter = !isChecked(this, id::kBonusHalf);
    rules.timeOutPeriodIsHalf = isChecked(this, id::kTimeOutsHalf);
    clock_.setPeriodMinutes(clockShowsHalves_, spinById(this, id::kPeriodMinutes)->value());
    clock_.overtimeMinutes = spinById(this, id::kOvertimeMinutes)->value();
    clockSettings() = clock_;
    done(dialog_result::kOk);
}

void LeagueOptions::cancelClicked() {
    PlayCue(ClickCue);
    done(dialog_result::kCancel);
}

void LeagueOptions::reject() {
    cancelClicked();
}
