#include "core/scoring/event_entry.h"

#include <algorithm>
#include <cstring>

#include "core/scoring/rules_engine.h"

namespace {

constexpr const char* kSubWho = "Sub Who?";
constexpr const char* kReboundedBy = "Rebounded By";
constexpr const char* kAssistTo = "Assist To";
constexpr const char* kStolenFrom = "Stolen From";

PromptPlace placeOf(Side side) {
    return side == Side::Home ? PromptPlace::Home : PromptPlace::Visitor;
}

}  // namespace

bool PendingPrompt::operator==(const PendingPrompt& o) const {
    return std::strcmp(text, o.text) == 0 && place == o.place;
}

ClickAction EventEntry::dispatch(Side side, bool benchEntrySelected) const {
    const EntryState& s = state_;
    if (s.subPending(side) && benchEntrySelected) {
        return ClickAction::Substitute;
    }
    // "Stolen From" is answered by the team that lost the ball, "Assist To" by the team that
    // scored; home looks at the steal first, the visitors at the assist first.
    const bool stealAnswer = s.stealPending && s.stealBy != side;
    const bool assistAnswer = s.assistPending && s.assistBy == side;
    if (side == Side::Home) {
        if (stealAnswer) {
            return ClickAction::StolenFrom;
        }
        if (assistAnswer) {
            return ClickAction::AssistTo;
        }
    } else {
        if (assistAnswer) {
            return ClickAction::AssistTo;
        }
        if (stealAnswer) {
            return ClickAction::StolenFrom;
        }
    }
    return s.reboundPending ? ClickAction::ReboundedBy : ClickAction::EventDialog;
}

void EventEntry::startSubstitution(Side side) {
    state_.subPending(side) = true;
}

bool EventEntry::substitute(Side side, int slot, std::string_view benchEntry) {
    const bool changed = history_.substitute(game_, rules_, side, slot, benchEntry);
    state_.subPending(side) = false;
    state_.subSlot(side) = 0;
    return changed;
}

int EventEntry::askSubstituteForFoulOut(Side side, const Player& actor) {
    if (state_.buffer.type != event_type::kFoul ||
        rules_engine::personalFouls(game_, side, actor.name) != rules_.foulOutAfter) {
        return 0;  // only the foul that puts him out asks, once
    }
    const Player* onFloor = game_.team(side).roster.findByName(actor.name);
    if (!onFloor || onFloor->floorSlot == 0) {
        return 0;
    }
    const std::vector<Player> bench = rules_engine::benchPlayers(game_, side);
    if (std::none_of(bench.begin(), bench.end(), [&](const Player& p) {
            return !rules_engine::hasFouledOut(game_, rules_, side, p.name);
        })) {
        return 0;  // nobody may come in: he plays on
    }
    state_.subPending(side) = true;
    state_.subSlot(side) = onFloor->floorSlot;
    return onFloor->floorSlot;
}

void EventEntry::prepareBuffer(const Player& actor) {
    GameEvent& b = state_.buffer;
    b.period = game_.currentPeriod;
    b.player = actor;
    setEventKind(b, 0);
}

void EventEntry::beginEvent(const Player& actor) {
    bufferBefore_ = state_.buffer;
    prepareBuffer(actor);
    choice_ = nullptr;
}

void EventEntry::applyChoice(const EventChoice& choice) {
    GameEvent& b = state_.buffer;
    b.type = choice.type;
    setEventKind(b, choice.kind);
    if (asksShotLocation(choice)) {
        setShotSpot(defaultShotSpot(choice));
    }
    choice_ = &choice;
}

void EventEntry::abandonEvent() {
    state_.buffer = bufferBefore_;
    choice_ = nullptr;
}

void EventEntry::setShotSpot(ShotSpot spot) {
    state_.buffer.shotX = spot.x;
    state_.buffer.shotY = spot.y;
}

void EventEntry::reset() {
    state_ = EntryState();
    history_.clear();
}

bool EventEntry::record(Side side) {
    if (!history_.recordUndoable(game_, side, state_.buffer, true)) {
        return false;
    }
    state_.clearQuestions();
    return true;
}

bool EventEntry::finishEvent(Side side) {
    if (!record(side)) {
        return false;
    }
    EntryState& s = state_;
    s.lastEventBy = side;
    switch (choice_ ? choice_->followUp : FollowUp::None) {
        case FollowUp::Assist:
            s.assistPending = true;
            s.assistBy = side;
            s.shooter = s.buffer.player;
            break;
        case FollowUp::Rebound:
            s.reboundPending = true;
            break;
        case FollowUp::Steal:
            s.stealPending = true;
            s.stealBy = side;
            break;
        case FollowUp::None:
            break;
    }
    return true;
}

bool EventEntry::timeOut(Side side) {
    if (!history_.requestTimeOut(game_, rules_, side)) {
        return false;
    }
    state_.clearQuestions();
    return true;
}

std::optional<RecordedEvent> EventEntry::undo() {
    state_.clearQuestions();
    return history_.undo(game_);
}

std::optional<RecordedEvent> EventEntry::redo() {
    state_.clearQuestions();
    return history_.redo(game_);
}

std::string EventEntry::followUpCaption() const {
    if (state_.stealPending) {
        return entry_caption::kStolenFrom;
    }
    if (state_.reboundPending) {
        return entry_caption::kReboundedBy;
    }
    if (state_.assistPending) {
        return entry_caption::kAssistTo;
    }
    return {};
}

bool EventEntry::refuses(ClickAction question, const Player& clicked) const {
    return question == ClickAction::AssistTo && clicked.sameAs(state_.shooter);
}

bool EventEntry::answer(ClickAction question, Side clickedSide, const Player& clicked) {
    prepareBuffer(clicked);
    GameEvent& b = state_.buffer;
    switch (question) {
        case ClickAction::StolenFrom:
            b.type = event_type::kTurnover;
            b.turnoverKind = turnover_kind::kLostBall;
            break;
        case ClickAction::AssistTo:
            b.type = event_type::kAssist;
            break;
        case ClickAction::ReboundedBy:
            b.type = event_type::kRebound;
            b.reboundKind = clickedSide == state_.lastEventBy ? rebound_kind::kOffensive
                                                              : rebound_kind::kDefensive;
            break;
        default:
            return false;
    }
    // Recording the answer ends its question with the others.
    return record(clickedSide);
}

std::vector<PendingPrompt> EventEntry::pendingPrompts() const {
    const EntryState& s = state_;
    std::vector<PendingPrompt> prompts;
    if (s.homeSubPending) {
        prompts.push_back({kSubWho, PromptPlace::Home});
    }
    if (s.visitorSubPending) {
        prompts.push_back({kSubWho, PromptPlace::Visitor});
    }
    if (s.reboundPending) {
        prompts.push_back({kReboundedBy, PromptPlace::Middle, true});
    }
    if (s.assistPending) {
        prompts.push_back({kAssistTo, placeOf(s.assistBy), true});
    }
    // The steal question stands over the team that lost the ball.
    if (s.stealPending) {
        prompts.push_back({kStolenFrom, placeOf(otherSide(s.stealBy)), true});
    }
    return prompts;
}
