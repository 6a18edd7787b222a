#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <set>
#include <string>

#include "core/records/period.h"
#include "core/scoring/entry_caption.h"
#include "core/scoring/event_choice.h"
#include "core/scoring/event_entry.h"
#include "core/scoring/period_display.h"
#include "gui/scoring/scoring_text.h"
#include "support/live_game.h"

namespace {

constexpr int kPeriodsShown = period::kFirstOvertime + 6;

// Every fixed text the rules give the scoring screen: the captions, the prompts every event
// choice leaves waiting, and the periods' titles of both kinds of game.
std::set<std::string> rulesTexts() {
    std::set<std::string> texts{entry_caption::kStolenFrom,   entry_caption::kReboundedBy,
                                entry_caption::kAssistTo,     entry_caption::kHomeSub,
                                entry_caption::kVisitorSub,   entry_caption::kNothingToUndo,
                                entry_caption::kNothingToRedo};
    for (const EventChoice& choice : eventChoices()) {
        Game game = liveGame();
        LeagueRules rules;
        EventEntry entry(game, rules);
        entry.startSubstitution(Side::Visitor);
        entry.beginEvent(*game.team(Side::Home).roster.findBySlot(1));
        entry.applyChoice(choice);
        entry.finishEvent(Side::Home);
        if (const std::string caption = entry.followUpCaption(); !caption.empty()) {
            texts.insert(caption);
        }
        for (const PendingPrompt& prompt : entry.pendingPrompts()) {
            texts.insert(prompt.text);
        }
    }
    for (bool halves : {false, true}) {
        for (int p = 0; p < kPeriodsShown; ++p) {
            texts.insert(PeriodDisplay::of(p, halves).title);
        }
    }
    return texts;
}

class GermanScoringText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(translator.load(QLocale(QLocale::German), QStringLiteral("hoopsheet"),
                                    QStringLiteral("_"), QStringLiteral(HOOPSY_RUNTIME_DIR)));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
};

TEST_F(GermanScoringText, EveryTextOfTheRulesIsTranslated) {
    const std::set<std::string> texts = rulesTexts();
    // The prompts and a counted overtime are among them, so the walk reached them.
    EXPECT_TRUE(texts.count("Sub Who?") && texts.count("Overtime 5") && texts.count("Half"));
    for (const std::string& text : texts) {
        EXPECT_NE(scoringText(text), QString::fromStdString(text)) << text;
    }
}

TEST_F(GermanScoringText, ACountedTitleKeepsItsCount) {
    EXPECT_EQ(scoringText("Overtime"), QStringLiteral("Verlängerung"));
    EXPECT_EQ(scoringText("Overtime 12"), QStringLiteral("Verlängerung 12"));
    // Only a whole text or one with a count after it is looked up.
    EXPECT_EQ(scoringText("Overtime5"), QStringLiteral("Overtime5"));
    EXPECT_EQ(scoringText("Unknown 5"), QStringLiteral("Unknown 5"));
}

TEST(ScoringText, WithoutATranslationTheRulesTextStands) {
    for (const std::string& text : rulesTexts()) {
        EXPECT_EQ(scoringText(text), QString::fromStdString(text)) << text;
    }
}

}  // namespace
