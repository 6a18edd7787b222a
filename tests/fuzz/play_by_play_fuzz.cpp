// The play-by-play of any game file that reads: every event stands once in it, the running
// score ends at the game's score and the line score adds up to it; an event inserted at any
// place lands there and leaves the recording order kept and rising.

#include <numeric>

#include "core/records/event_order.h"
#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/play_by_play.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

namespace {

void checkPlayByPlay(const Game& game, ThreePointArc arc) {
    const PlayByPlay pbp(game);
    std::size_t events = 0;
    for (const PlayLine& line : pbp.lines()) {
        events += 1 + line.followUps.size();
        check(!play_text::row(pbp, line).empty(), "every line reads");
    }
    check(events == pbp.events().size(), "every event stands once in the lines");
    const int home = scoreOf(game.homeEvents);
    const int visitor = scoreOf(game.visitorEvents);
    if (!pbp.lines().empty()) {
        check(pbp.lines().back().homeScore == home && pbp.lines().back().visitorScore == visitor,
              "the running score ends at the game's score");
    }
    const GameFlow flow = game_flow::of(pbp, arc);
    check(std::accumulate(flow.home.points.begin(), flow.home.points.end(), 0) == home &&
              flow.home.totalPoints == home && flow.visitor.totalPoints == visitor,
          "the line score adds up to the score");
    check(flow.home.points.size() == flow.columns.size(), "a figure a column");
    check(!game_flow::figureLines(flow, game).empty(), "the figures read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    Game game;
    std::string error;
    if (!game.fromBytes(bytes, error)) {
        return 0;
    }
    const auto arc = static_cast<ThreePointArc>(size > 0 ? data[0] % 4 : 0);
    checkPlayByPlay(game, arc);

    const std::size_t count = event_order::inOrder(game).size();
    if (count + 1 >= static_cast<std::size_t>(record_limits::kMaxCount)) {
        return 0;
    }
    const std::size_t place = size > 1 ? data[1] % (count + 1) : 0;
    const Side side = size > 2 && data[2] % 2 ? Side::Visitor : Side::Home;
    GameEvent e;
    e.type = event_type::kShot;
    e.shotResult = shot_result::kFreeThrowMade;
    const EventRef at = event_order::insert(game, side, e, place);
    const std::vector<EventRef> after = event_order::inOrder(game);
    check(after.size() == count + 1, "the inserted event is listed");
    check(place < after.size() && after[place] == at, "it lands at its place");
    if (count + 1 < 0xFFFF) {
        check(!event_order::isEstimated(game), "the order is kept after an insert");
        for (std::size_t i = 1; i < after.size(); ++i) {
            check(game.events(after[i - 1].side)[after[i - 1].index].order <
                      game.events(after[i].side)[after[i].index].order,
                  "the orders rise");
        }
    }
    checkPlayByPlay(game, arc);
    return 0;
}
