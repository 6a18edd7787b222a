#include "gui/scoring/t_event.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <cstring>

#include "core/scoring/event_choice.h"
#include "desktop/pictures/bitmap_ids.h"
#include "desktop/platform/control_id.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/gdi_text.h"
#include "desktop/widgets/instant_mnemonics.h"
#include "desktop/widgets/plain_mnemonic.h"
#include "gui/scoring/scoring_ids.h"

namespace {

// The dialog's template, in dialog units: the groups stand in four columns.
struct GroupPlace {
    const char* group;
    int x;
    int y;
};
constexpr int kWidth = 312;
constexpr int kHeight = 182;
constexpr int kGroupWidth = 72;
constexpr int kGroupTitle = 11;
constexpr int kButtonInset = 4;
constexpr int kButtonWidth = kGroupWidth - 2 * kButtonInset;
constexpr int kButtonHeight = 12;
constexpr int kButtonStep = 14;
constexpr int kGroupBottom = 4;
constexpr GroupPlace kGroups[] = {
    {QT_TRANSLATE_NOOP("TEvent", "Shot Made"), 6, 4},
    {QT_TRANSLATE_NOOP("TEvent", "Shot Missed"), 6, 64},
    {QT_TRANSLATE_NOOP("TEvent", "Foul"), 82, 4},
    {QT_TRANSLATE_NOOP("TEvent", "Rebound"), 82, 50},
    {QT_TRANSLATE_NOOP("TEvent", "Technical"), 82, 96},
    {QT_TRANSLATE_NOOP("TEvent", "Goal Tending"), 158, 4},
    {QT_TRANSLATE_NOOP("TEvent", "Other"), 158, 50},
    {QT_TRANSLATE_NOOP("TEvent", "Turnover"), 234, 4},
};
constexpr int kEmblemX = 27;
constexpr int kEmblemY = 132;
constexpr int kCancelX = 162;
constexpr int kCancelY = 150;
constexpr int kCancelWidth = 64;
constexpr int kCancelHeight = 16;

}  // namespace

TEvent::TEvent(QWidget* parent) : ModalDialog(parent) {
    setObjectName(QStringLiteral("TEvent"));
    setHelpPage(*this, help_page::kScoring);
    setWindowTitle(tr(kCaption));
    const DialogUnits du(*this, scoringDialogFont());
    du.resizeDialog(kWidth, kHeight);
    buildChoices(du);
    du.emblem(dialog_id::kEmblem, kEmblemX, kEmblemY);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("Cancel"), kCancelX, kCancelY,
                                    kCancelWidth, kCancelHeight);
    connect(cancel, &QPushButton::clicked, this, &TEvent::reject);
    // The keyboard starts on Cancel: a stray Space records nothing, the choices' keys still act.
    cancel->setFocus();
}

void TEvent::buildChoices(const DialogUnits& du) {
    for (const GroupPlace& g : kGroups) {
        int row = 0;
        for (const EventChoice& c : eventChoices()) {
            if (std::strcmp(c.group, g.group) != 0) {
                continue;
            }
            QPushButton* button =
                du.button(c.id, QString::fromLatin1(c.caption), g.x + kButtonInset,
                          g.y + kGroupTitle + row * kButtonStep, kButtonWidth, kButtonHeight);
            // A screen reader tells the Foul's "Offensive" from the Rebound's by its group.
            button->setAccessibleDescription(QString::fromLatin1(c.group));
            const int id = c.id;
            connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
            ++row;
        }
        du.frame(tr(g.group), g.x, g.y, kGroupWidth,
                 kGroupTitle + row * kButtonStep + kGroupBottom);
    }
    // Alt and a choice's letter records it at once, as its letter alone does.
    auto* instant = new InstantMnemonics(this);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        button->installEventFilter(instant);
    }
}

void TEvent::keyPressEvent(QKeyEvent* event) {
    // The scorer picks a choice by its underlined key alone, as on the classic desktop.
    if (clickByPlainMnemonic(*event, findChildren<QAbstractButton*>())) {
        return;
    }
    ModalDialog::keyPressEvent(event);
}

void TEvent::reject() {
    done(dialog_result::kCancel);
}
