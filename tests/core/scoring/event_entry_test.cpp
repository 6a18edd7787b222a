#include <gtest/gtest.h>

#include <set>

#include "core/scoring/event_entry.h"
#include "support/live_game.h"

namespace {

class EventEntryTest : public ::testing::Test {
protected:
    Game game = liveGame();
    LeagueRules rules;
    EventEntry entry{game, rules};

    const Player& floor(Side side, int slot) { return *game.team(side).roster.findBySlot(slot); }

    // The Event dialog path for the player in slot, optionally pointing at a shot spot.
    void newEvent(Side side, int slot, int choiceId, std::optional<ShotSpot> spot = {}) {
        entry.beginEvent(floor(side, slot));
        entry.applyChoice(*findEventChoice(choiceId));
        if (spot) {
            entry.setShotSpot(*spot);
        }
        ASSERT_TRUE(entry.finishEvent(side));
    }
    const GameEvent& last(Side side) { return game.events(side).back(); }
};

TEST(EventChoices, TableCoversIds160To188InOrder) {
    auto choices = eventChoices();
    ASSERT_EQ(choices.size(), 29u);
    std::set<int> shotPrompting;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i].id, 160 + static_cast<int>(i));
        EXPECT_EQ(findEventChoice(choices[i].id), &choices[i]);
        if (asksShotLocation(choices[i])) {
            shotPrompting.insert(choices[i].id);
        }
    }
    EXPECT_EQ(shotPrompting, (std::set<int>{160, 161, 163, 164}));
    EXPECT_EQ(findEventChoice(2), nullptr);
    EXPECT_EQ(findEventChoice(189), nullptr);
}

TEST(EventChoices, CuesFollowTheKindOfEvent) {
    for (const EventChoice& c : eventChoices()) {
        const bool miss = c.type == event_type::kShot && c.kind >= shot_result::kTwoPointMissed;
        const bool infraction = c.type == event_type::kFoul ||
                                c.type == event_type::kTechnicalFoul ||
                                c.type == event_type::kGoalTend || c.type == event_type::kTurnover;
        const ChoiceCue expected = miss         ? ChoiceCue::MissedShot
                                   : infraction ? ChoiceCue::Infraction
                                                : ChoiceCue::Click;
        EXPECT_EQ(c.cue, expected) << c.caption;
    }
}

TEST(EventChoices, RowsAsTheDialogShowsThem) {
    struct Row {
        int id;
        const char* caption;
        const char* group;
        std::int16_t type;
        std::int16_t kind;
        FollowUp followUp;
    };
    const Row rows[] = {
        {160, "&2-Pointer", "Shot Made", 1, 1, FollowUp::Assist},
        {164, "3-&Missed", "Shot Missed", 1, 5, FollowUp::Rebound},
        {165, "Free Thro&w", "Shot Missed", 1, 6, FollowUp::None},
        {170, "On Pla&yer", "Technical", 4, 2, FollowUp::None},
        {171, "On Benc&h", "Technical", 4, 1, FollowUp::None},
        {174, "&Steal", "Other", 5, 0, FollowUp::Steal},
        {183, "Palm&/Carry", "Turnover", 9, 6, FollowUp::None},
        {188, "Other  - &z", "Turnover", 9, 11, FollowUp::None},
    };
    for (const Row& r : rows) {
        const EventChoice& c = *findEventChoice(r.id);
        EXPECT_STREQ(c.caption, r.caption);
        EXPECT_STREQ(c.group, r.group);
        EXPECT_EQ(c.type, r.type) << r.caption;
        EXPECT_EQ(c.kind, r.kind) << r.caption;
        EXPECT_EQ(c.followUp, r.followUp) << r.caption;
    }
}

TEST_F(EventEntryTest, MadeTwoThenAssistClickOnTheScoringTeam) {
    newEvent(Side::Home, 2, 160);
    EXPECT_EQ(entry.followUpCaption(), entry_caption::kAssistTo);
    EXPECT_EQ(entry.dispatch(Side::Visitor, false), ClickAction::EventDialog);
    ASSERT_EQ(entry.dispatch(Side::Home, false), ClickAction::AssistTo);
    ASSERT_TRUE(entry.answer(ClickAction::AssistTo, Side::Home, floor(Side::Home, 4)));

    ASSERT_EQ(game.homeEvents.size(), 2u);
    EXPECT_EQ(game.homeEvents[0].player.name, "H2");
    EXPECT_EQ(game.homeEvents[0].shotResult, shot_result::kTwoPointMade);
    EXPECT_EQ((ShotSpot{game.homeEvents[0].shotX, game.homeEvents[0].shotY}), (ShotSpot{57, 47}));
    EXPECT_EQ(last(Side::Home).type, event_type::kAssist);
    EXPECT_EQ(last(Side::Home).player.name, "H4");
    EXPECT_EQ(eventKind(last(Side::Home)), 0);
    EXPECT_EQ(game.homeScore, 2);
    EXPECT_FALSE(entry.state().anyPrompt());
    EXPECT_EQ(entry.dispatch(Side::Home, false), ClickAction::EventDialog);
}

TEST_F(EventEntryTest, MissedThreeIsReboundedByEitherSide) {
    struct Case {
        Side clicked;
        std::int16_t kind;
    };
    for (const Case& c : {Case{Side::Home, rebound_kind::kDefensive},
                          Case{Side::Visitor, rebound_kind::kOffensive}}) {
        newEvent(Side::Visitor, 1, 164, ShotSpot{20, 90});
        EXPECT_EQ((ShotSpot{last(Side::Visitor).shotX, last(Side::Visitor).shotY}),
                  (ShotSpot{20, 90}));
        EXPECT_EQ(entry.followUpCaption(), entry_caption::kReboundedBy);
        EXPECT_EQ(entry.pendingPrompts(),
                  (std::vector<PendingPrompt>{{"Rebounded By", PromptPlace::Middle}}));
        ASSERT_EQ(entry.dispatch(c.clicked, false), ClickAction::ReboundedBy);
        ASSERT_TRUE(entry.answer(ClickAction::ReboundedBy, c.clicked, floor(c.clicked, 3)));
        EXPECT_EQ(last(c.clicked).type, event_type::kRebound);
        EXPECT_EQ(last(c.clicked).reboundKind, c.kind);
        EXPECT_FALSE(entry.state().reboundPending);
    }
}

TEST_F(EventEntryTest, HomeStealIsAnsweredByAVisitorLosingTheBall) {
    newEvent(Side::Home, 1, event_choice_id::kSteal);
    EXPECT_EQ(entry.followUpCaption(), entry_caption::kStolenFrom);
    EXPECT_EQ(entry.pendingPrompts(),
              (std::vector<PendingPrompt>{{"Stolen From", PromptPlace::Visitor}}));
    EXPECT_EQ(entry.dispatch(Side::Home, false), ClickAction::EventDialog);
    ASSERT_EQ(entry.dispatch(Side::Visitor, false), ClickAction::StolenFrom);
    ASSERT_TRUE(entry.answer(ClickAction::StolenFrom, Side::Visitor, floor(Side::Visitor, 5)));
    EXPECT_EQ(last(Side::Visitor).type, event_type::kTurnover);
    EXPECT_EQ(last(Side::Visitor).turnoverKind, turnover_kind::kLostBall);
    EXPECT_EQ(last(Side::Visitor).player.name, "V5");
    EXPECT_FALSE(entry.state().stealPending);
}

// A waiting question belongs to the event just recorded: whatever is recorded next, for
// either side, ends it, and a later click is no answer to it.
TEST_F(EventEntryTest, AnyLaterEventEndsTheWaitingQuestion) {
    struct Step {
        Side side;
        int slot;
        int choice;  // 0: a time out
    };
    struct Case {
        const char* name;
        Step first;
        Step then;
        ClickAction homeClick;
        ClickAction visitorClick;
        std::vector<PendingPrompt> prompts;
    };
    const Case cases[] = {
        {"basket, then a foul of the other side",
         {Side::Visitor, 1, 160},
         {Side::Home, 3, 167},
         ClickAction::EventDialog,
         ClickAction::EventDialog,
         {}},
        {"steal, then a three of the stealing side",
         {Side::Visitor, 1, 174},
         {Side::Visitor, 2, 161},
         ClickAction::EventDialog,
         ClickAction::AssistTo,
         {{"Assist To", PromptPlace::Visitor}}},
        {"basket, then a miss of the other side",
         {Side::Home, 2, 160},
         {Side::Visitor, 2, 163},
         ClickAction::ReboundedBy,
         ClickAction::ReboundedBy,
         {{"Rebounded By", PromptPlace::Middle}}},
        {"miss, then a time out",
         {Side::Home, 1, 163},
         {Side::Visitor, 0, 0},
         ClickAction::EventDialog,
         ClickAction::EventDialog,
         {}},
        {"steal, then an assist by the same side",
         {Side::Home, 4, 174},
         {Side::Home, 4, 175},
         ClickAction::EventDialog,
         ClickAction::EventDialog,
         {}},
    };
    for (const Case& c : cases) {
        game = liveGame();
        entry.reset();
        for (const Step& step : {c.first, c.then}) {
            if (step.choice == 0) {
                ASSERT_TRUE(entry.timeOut(step.side)) << c.name;
            } else {
                newEvent(step.side, step.slot, step.choice);
            }
        }
        EXPECT_EQ(entry.dispatch(Side::Home, false), c.homeClick) << c.name;
        EXPECT_EQ(entry.dispatch(Side::Visitor, false), c.visitorClick) << c.name;
        EXPECT_EQ(entry.pendingPrompts(), c.prompts) << c.name;
    }
}

TEST_F(EventEntryTest, AnsweringAQuestionLeavesNoneWaiting) {
    newEvent(Side::Home, 2, 163);
    ASSERT_TRUE(entry.answer(ClickAction::ReboundedBy, Side::Visitor, floor(Side::Visitor, 5)));
    EXPECT_FALSE(entry.state().anyQuestion());
    EXPECT_EQ(entry.followUpCaption(), "");
}

// A started substitution goes first, and only with a bench entry picked.
TEST_F(EventEntryTest, ASubstitutionGoesBeforeTheWaitingQuestion) {
    newEvent(Side::Visitor, 1, event_choice_id::kSteal);
    EXPECT_EQ(entry.dispatch(Side::Home, true), ClickAction::StolenFrom);
    entry.startSubstitution(Side::Home);
    EXPECT_EQ(entry.dispatch(Side::Home, false), ClickAction::StolenFrom);
    EXPECT_EQ(entry.dispatch(Side::Home, true), ClickAction::Substitute);
}

TEST_F(EventEntryTest, FreeThrowsAndFoulsAskNothingAndKeepTheLastSpot) {
    newEvent(Side::Home, 3, 161, ShotSpot{10, 60});
    entry.cancel();
    for (int id : {162, 165, 166, 171, 185}) {
        newEvent(Side::Home, 3, id);
        EXPECT_EQ(entry.followUpCaption(), "") << id;
        EXPECT_EQ((ShotSpot{last(Side::Home).shotX, last(Side::Home).shotY}), (ShotSpot{10, 60}));
    }
    EXPECT_EQ(last(Side::Home).turnoverKind, turnover_kind::kLostBall);
    EXPECT_EQ(last(Side::Home).foulKind, 0);
}

TEST_F(EventEntryTest, CancelDropsQuestionsAndSubstitutionsButNotEvents) {
    newEvent(Side::Home, 1, 160);
    newEvent(Side::Visitor, 1, 164);
    entry.startSubstitution(Side::Visitor);
    entry.cancel();
    EXPECT_FALSE(entry.state().anyPrompt());
    EXPECT_TRUE(entry.pendingPrompts().empty());
    EXPECT_EQ(game.homeEvents.size(), 1u);
    EXPECT_EQ(game.visitorEvents.size(), 1u);
    EXPECT_EQ(entry.dispatch(Side::Home, false), ClickAction::EventDialog);
}

TEST_F(EventEntryTest, SubstitutionTakesTheSlotAndEndsThePendingState) {
    entry.startSubstitution(Side::Home);
    EXPECT_EQ(entry.pendingPrompts(),
              (std::vector<PendingPrompt>{{"Sub Who?", PromptPlace::Home}}));
    ASSERT_TRUE(entry.substitute(Side::Home, 3, " 6-H6"));
    EXPECT_EQ(floor(Side::Home, 3).name, "H6");
    EXPECT_EQ(game.homeTeam.roster.findByName("H3")->floorSlot, 0);
    EXPECT_FALSE(entry.state().homeSubPending);
    EXPECT_TRUE(game.homeEvents.empty());
}

TEST_F(EventEntryTest, EventsTakeTheCurrentPeriodAndMarkTheFloor) {
    game.currentPeriod = 2;
    newEvent(Side::Visitor, 4, 167);
    EXPECT_EQ(last(Side::Visitor).period, 2);
    EXPECT_EQ(last(Side::Visitor).player.playedInPeriod[2], 0);
    EXPECT_EQ(floor(Side::Visitor, 4).playedInPeriod[2], 1);
    EXPECT_EQ(floor(Side::Home, 4).playedInPeriod[2], 0);
}

}  // namespace
