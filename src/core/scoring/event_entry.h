#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/entry_caption.h"
#include "core/scoring/entry_state.h"
#include "core/scoring/event_choice.h"
#include "core/scoring/event_history.h"

// What a click on a floor player's button means right now.
enum class ClickAction { Substitute, StolenFrom, AssistTo, ReboundedBy, EventDialog };

// Where the scoring screen shows a waiting question: over a team's half, or mid-court.
enum class PromptPlace { Home, Visitor, Middle };

struct PendingPrompt {
    const char* text;
    PromptPlace place;
    // A follow-up question, which a player's own event may pass by (right-click, Ctrl+key).
    bool question = false;

    bool operator==(const PendingPrompt& o) const;
};

// Turns clicks on the scoring screen into recorded events: decides what a click means, builds
// the event of an Event dialog choice or of an answered question and hands it to the rules
// engine through the history, so that every event can be undone. A waiting question belongs
// to the event just recorded: recording anything else, for either side, drops it, so a later
// click never answers a stale question. Knows nothing of windows; the screen shows the dialogs
// and plays the cues.
class EventEntry {
public:
    EventEntry(Game& game, const LeagueRules& rules) : game_(game), rules_(rules) {}

    const EntryState& state() const { return state_; }
    const EventHistory& history() const { return history_; }
    // Everything starts cleared each time the screen opens, the history too.
    void reset();

    // The meaning of a click on a floor slot of side; benchEntrySelected tells whether that
    // side's bench list has an entry selected.
    ClickAction dispatch(Side side, bool benchEntrySelected) const;

    // A bench list was picked: the side's next floor click substitutes.
    void startSubstitution(Side side);
    // After an event of actor for side: when it was his last foul and the bench has a player
    // who may come in, his slot waits for a substitute (the bench pick fills it at once) and
    // that slot is returned; 0 otherwise.
    int askSubstituteForFoulOut(Side side, const Player& actor);
    // Brings the bench entry onto the floor in slot and ends the side's substitution.
    bool substitute(Side side, int slot, std::string_view benchEntry);

    // A new event from the Event dialog, in the order the screen takes its steps: begin with
    // the acting player, apply the choice, give the shot spot if the scorer pointed at one,
    // then finish, which records it. applyChoice stores the default spot of a field-goal attempt.
    void beginEvent(const Player& actor);
    void applyChoice(const EventChoice& choice);
    void setShotSpot(ShotSpot spot);
    bool finishEvent(Side side);
    // The scorer backed out before the event was recorded: the buffer is as it was before
    // beginEvent, and every waiting question still waits.
    void abandonEvent();
    // The caption the screen takes after a new event; empty leaves the caption as it is.
    std::string followUpCaption() const;

    // Whether the clicked player cannot answer the question: nobody assists his own basket
    // (he may rebound his own miss).
    bool refuses(ClickAction question, const Player& clicked) const;
    // Answers a question (StolenFrom, AssistTo or ReboundedBy) with the clicked player.
    bool answer(ClickAction question, Side clickedSide, const Player& clicked);

    // A time out for side, when it has one left; it drops any waiting question.
    bool timeOut(Side side);

    // Undo and Redo of the latest recorded event of either side; each drops any waiting
    // question, which may have been about that event.
    std::optional<RecordedEvent> undo();
    std::optional<RecordedEvent> redo();

    // Cancel Action: every question and substitution is dropped; nothing is undone.
    void cancel() { state_.clearPending(); }

    // The questions waiting, as the screen draws them.
    std::vector<PendingPrompt> pendingPrompts() const;

private:
    void prepareBuffer(const Player& actor);
    bool record(Side side);

    Game& game_;
    const LeagueRules& rules_;
    EntryState state_;
    EventHistory history_;
    const EventChoice* choice_ = nullptr;
    GameEvent bufferBefore_;  // the buffer as beginEvent found it
};
