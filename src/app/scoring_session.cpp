#include "app/scoring_session.h"

#include "app/app_state.h"
#include "app/not_available.h"
#include "app/pointer_memory.h"
#include "app/t_my_window.h"
#include "scoring/court.h"
#include "scoring/court_host.h"
#include "scoring/team_window.h"

namespace {

// The main window's side of the scoring screen: the scoresheets it repaints and the
// main window it keeps usable.
class ScoringSession : public CourtHost {
public:
    explicit ScoringSession(TMyWindow& window) : window_(window) {}

    void repaintSheet(Side side, const QRect& band) override {
        if (auto* sheet = qobject_cast<TeamWindow*>(sheetOf(side))) {
            sheet->repaintBand(band);
        }
    }
    void enableOwner() override { window_.setEnabled(true); }
    QPoint& shotDialogPosition() override { return rememberedPointerPosition(); }
    void editEvents(Side) override { ShowNotAvailable(&window_, QStringLiteral("Event editing")); }

private:
    QWidget* sheetOf(Side side) const {
        return side == Side::Home ? window_.homeSheet() : window_.visitorSheet();
    }

    TMyWindow& window_;
};

}  // namespace

void RunScoringScreen(TMyWindow& window, bool markHalves) {
    Game& game = *window.currentGame();
    window.createScoresheets([&game](QWidget* parent, Side side) -> QWidget* {
        return new TeamWindow(parent, QString(), side, game);
    });
    window.setGameInProgress(true);
    window.setLeagueOptionsChecked(markHalves);
    ScoringSession session(window);
    {
        Court court(&window, game, leagueRules(), appSettings(), session);
        window.setScoringScreen(&court);
        court.execute();
        window.setGameInProgress(false);
        window.setScoringScreen(nullptr);
    }
    window.destroyScoresheets();
}
