// The scoring screen's drawing after an event, in process: both scoresheets and the court
// with its texts, for a game of range(0) events against the same drawing at 100 events, both
// in every iteration. The counter long_over_short stays near 1 when the drawing's work does
// not grow with the game.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "core/records/league_rules.h"
#include "gui/scoring/court_view.h"
#include "gui/scoring/team_sheet.h"
#include "side_by_side.h"
#include "support/live_game.h"

namespace {

constexpr int kShortGame = 100;

class Screen {
public:
    explicit Screen(int events) { recordFreeThrows(game_, events); }

    // What a paint after an event draws: each sheet's rows and the court.
    void paint() {
        for (Side side : {Side::Home, Side::Visitor}) {
            QPainter painter(&sheet_);
            const int players = game_.team(side).roster.playerCount();
            painter.setClipRect(team_sheet::playerRowsBand(players));
            team_sheet::render(painter, sheet_.rect(), {game_, side, noLogo_, {}});
        }
        QPainter painter(&court_);
        court_view::render(painter, court_.rect(), {game_, rules_, {}, courtPicture_});
    }

private:
    Game game_ = liveGame();
    LeagueRules rules_;
    QImage noLogo_;
    QImage courtPicture_{court_view::kPictureWidth, court_view::kPictureHeight,
                         QImage::Format_RGB32};
    QImage sheet_{team_sheet::kWidth, 400, QImage::Format_RGB32};
    QImage court_{480, 330, QImage::Format_RGB32};
};

void BM_PaintAfterEventOverShortGame(benchmark::State& state) {
    Screen shortGame(kShortGame);
    Screen longGame(static_cast<int>(state.range(0)));
    sideBySide(
        state, "long_over_short", [&] { shortGame.paint(); }, [&] { longGame.paint(); });
}

}  // namespace

BENCHMARK(BM_PaintAfterEventOverShortGame)
    ->Arg(330)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
