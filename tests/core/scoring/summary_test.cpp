#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/scoring/foul_summary.h"
#include "core/scoring/sheet_figures.h"
#include "core/scoring/shot_summary.h"

namespace {

GameEvent shot(const char* name, std::int16_t result, std::int16_t period = 0) {
    GameEvent e;
    e.player.name = name;
    e.type = event_type::kShot;
    e.shotResult = result;
    e.period = period;
    return e;
}

GameEvent ofType(const char* name, std::int16_t type, std::int16_t kind = 0) {
    GameEvent e;
    e.player.name = name;
    e.type = type;
    setEventKind(e, kind);
    return e;
}

std::vector<GameEvent> repeat(const GameEvent& e, int times) {
    return std::vector<GameEvent>(static_cast<std::size_t>(times), e);
}

TEST(ShotSummary, CountsMadeShotsAndFreeThrowsButNotMissedFieldGoals) {
    using namespace shot_result;
    const std::vector<GameEvent> events{
        shot("Ann", kFreeThrowMade),   shot("Ann", kFreeThrowMade),
        shot("Ann", kFreeThrowMissed), shot("Ann", kThreePointMade),
        shot("Ann", kTwoPointMissed),  shot("Ann", kThreePointMissed),
        shot("Anne", kTwoPointMade),   ofType("Ann", event_type::kAssist),
    };
    EXPECT_EQ(shotSummary("Ann", events), (ShotSummary{0, 1, 3, 2, 5}));
}

TEST(ShotSummary, PeriodSummaryCountsOnlyThatPeriod) {
    using namespace shot_result;
    const std::vector<GameEvent> events{
        shot("Bo", kTwoPointMade, 0),
        shot("Bo", kTwoPointMade, 2),
        shot("Bo", kThreePointMade, 2),
        shot("Bo", kFreeThrowMade, 4),
    };
    struct Case {
        std::optional<int> period;
        ShotSummary expected;
    };
    const Case cases[] = {
        {std::nullopt, {2, 1, 1, 1, 8}},
        {0, {1, 0, 0, 0, 2}},
        {1, {}},
        {2, {1, 1, 0, 0, 5}},
        {4, {0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shotSummary("Bo", events, c.period), c.expected)
            << "period " << c.period.value_or(-99);
    }
}

TEST(FoulSummary, CountsUpToTheBoxesThereAre) {
    using namespace event_type;
    struct Case {
        const char* what;
        std::vector<GameEvent> events;
        FoulSummary expected;
    };
    std::vector<GameEvent> mixed = repeat(ofType("Cy", kFoul, foul_kind::kLooseBall), 3);
    for (const GameEvent& e : repeat(ofType("Cy", kTechnicalFoul, technical_kind::kPlayer), 2)) {
        mixed.push_back(e);
    }
    const Case cases[] = {
        {"seven fouls show six", repeat(ofType("Cy", kFoul, foul_kind::kDefensive), 7), {6, 0}},
        {"three player technicals show two",
         repeat(ofType("Cy", kTechnicalFoul, technical_kind::kPlayer), 3),
         {0, 2}},
        {"bench and other technicals are no crosses",
         {ofType("Cy", kTechnicalFoul, technical_kind::kOnBench),
          ofType("Cy", kTechnicalFoul, technical_kind::kOther)},
         {0, 0}},
        {"technicals are not personal fouls", mixed, {3, 2}},
        {"another name counts nothing", repeat(ofType("Cyd", kFoul, 1), 2), {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foulSummary("Cy", c.events), c.expected) << c.what;
    }
}

}  // namespace

// The one-pass figures of a sheet are each row's own summaries, whatever the events: rows
// sharing a name, events of players off the roster, names alike but for one character, more
// fouls than boxes, every period.
TEST(SheetFigures, EveryRowHoldsItsPlayersOwnSummaries) {
    const std::vector<std::string> names = {"Ann", "Anne", "Bo", "Ann", "", "Zoë Núñez", "Cy"};
    std::vector<Player> roster;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {  // "Cy" plays off the roster
        roster.push_back(Player{.name = names[i]});
    }
    std::mt19937 rng(28);
    for (int game = 0; game < 200; ++game) {
        std::vector<GameEvent> events;
        const auto count = static_cast<int>(rng() % 120);
        for (int i = 0; i < count; ++i) {
            GameEvent e =
                ofType(names[rng() % names.size()].c_str(), static_cast<std::int16_t>(rng() % 13),
                       static_cast<std::int16_t>(rng() % 7));
            e.period = static_cast<std::int16_t>(rng() % 5);
            events.push_back(e);
        }
        const int period = static_cast<int>(rng() % 5);
        const SheetFigures figures(roster, events, period);
        for (std::size_t i = 0; i < roster.size(); ++i) {
            const SheetFigures::Row& row = figures.row(i);
            const std::string_view name = roster[i].name;
            ASSERT_EQ(row.period, shotSummary(name, events, period)) << game << " " << i;
            ASSERT_EQ(row.game, shotSummary(name, events)) << game << " " << i;
            ASSERT_EQ(row.fouls, foulSummary(name, events)) << game << " " << i;
        }
    }
}
