#pragma once

#include <QPoint>
#include <functional>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/event_edit_fields.h"
#include "desktop/platform/modal_dialog.h"

class QComboBox;

// "Edit Events": the recorded events of one side, any of which can be changed or deleted. It
// works on the game's own event list and keeps no copy: each Update Event and Delete Event
// takes effect at once and is reported through changed. OK updates the selected event and
// closes; Cancel closes keeping what was done. Both drop the events marked deleted.
class EditEvent : public ModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption =
        QT_TRANSLATE_NOOP("EditEvent", "Select an Event to Edit or Delete");
    static constexpr const char* kShotPointQuestion =
        QT_TRANSLATE_NOOP("EditEvent", "Do you want to update the shot point?");
    static constexpr const char* kShotPointCaption =
        QT_TRANSLATE_NOOP("EditEvent", "Update Shot Point?");

    EditEvent(QWidget* parent, Game& game, Side side, const LeagueRules& rules,
              QPoint& shotDialogPosition, std::function<void()> changed);

    // The event of the side's list shown first instead of the latest.
    void startAt(int index) { startAt_ = index; }

    void accept() override;
    void reject() override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void fillList(QComboBox* list, const std::vector<std::string>& entries);
    void fillEventList();
    void fillSubTypes(int type);
    void showSelectedEvent();
    void typeChosen();
    void updateEvent();
    void deleteEvent();
    void askShotPoint(GameEvent& event);
    void clearSelections();
    void purgeBothSides();
    event_edit_fields::Selection selection() const;
    GameEvent* selectedEvent();

    Game& game_;
    Side side_;
    const LeagueRules& rules_;
    QPoint& shotDialogPosition_;
    std::function<void()> changed_;
    int startAt_ = -1;
    QComboBox* events_ = nullptr;
    QComboBox* player_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* subType_ = nullptr;
    QComboBox* period_ = nullptr;
};
