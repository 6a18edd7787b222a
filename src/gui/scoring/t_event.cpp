#include "gui/scoring/t_event.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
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
    cancel_ = du.button(dialog_id::kCancel, tr("Cancel"), kCancelX, kCancelY, kCancelWidth,
                        kCancelHeight);
    connect(cancel_, &QPushButton::clicked, this, &TEvent::reject);
    setupWindow();
}

void TEvent::setupWindow() {
    // A choice held down when the last run ended would be drawn pressed.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        button->setDown(false);
    }
    // The keyboard starts on Cancel: a stray Space records nothing, the choices' keys still act.
    cancel_->setFocus();
    placeOverParent();
}

void TEvent::placeOverParent() {
    const QWidget* over = parentWidget();
    if (!over) {
        return;
    }
    // Every run at the same place, centred over the screen it belongs to: left to itself, a
    // window shown again is placed with its frame counted and lands lower than the first time.
    QRect place(QPoint(), size());
    place.moveCenter(QRect(over->mapToGlobal(QPoint()), over->size()).center());
    if (const QScreen* screen = over->screen()) {
        const QRect room = screen->availableGeometry();
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width())));
        place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height())));
    }
    setGeometry(place);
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

void TEvent::done(int result) {
    // Closing a window destroys its native window, so every run made one anew and the window
    // manager set it up from nothing; hidden, one native window serves every run.
    setResult(result);
    hide();
    emit finished(result);
}

void TEvent::reject() {
    done(dialog_result::kCancel);
}
