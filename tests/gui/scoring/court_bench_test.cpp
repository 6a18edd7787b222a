// Substitutions from the keyboard and at a foul-out: the bench lists' keys, a number typed
// into an opened list, and the substitute a foul-out asks for.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/scoring/event_choice.h"
#include "desktop/platform/control_id.h"
#include "gui/scoring/bench_number_keys.h"
#include "gui/scoring/scoring_ids.h"
#include "support/court_fixture.h"

namespace {

void addToBench(Game& game, Side side, const char* name, std::int16_t number) {
    Player p;
    p.name = name;
    p.number = number;
    game.team(side).roster.append(p);
}

bool sameCue(const SoundCue& a, const SoundCue& b) {
    return a.firstSample == b.firstSample && a.lastSample == b.lastSample;
}

class CourtBenchTest : public CourtTest {
protected:
    CourtBenchTest() {
        settings.promptForShotLocation = 0;
        addToBench(game, Side::Home, "Owen Tate", 10);
        addToBench(game, Side::Home, "Kyle Brannigan", 14);
    }
    // On screen and active, as the scorer has it: shortcuts and popups need that.
    static void showActive(Court& court) {
        court.show();
        court.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&court));
    }
    static QComboBox* list(Court& court, int id) { return findControl<QComboBox>(&court, id); }
    static void type(QComboBox* list, const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClick(list->view(), c.toLatin1());
        }
    }
    int slotOf(const char* name) const { return game.homeTeam.roster.findByName(name)->floorSlot; }
};

TEST(BenchNumberKeysFind, TheTypedNumberOrTheFirstStartingSo) {
    QComboBox list;
    list.addItems({" 6-H6", "10-Owen Tate", "14-Kyle Brannigan", "00-Zero", " 4-H4, OUT!"});
    const struct {
        const char* typed;
        int found;
    } cases[] = {{"14", 2}, {"1", 1}, {"6", 0}, {"00", 3}, {"0", 3}, {"4", 4}, {"2", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(BenchNumberKeys::find(list, QString::fromLatin1(c.typed)), c.found) << c.typed;
    }
}

// Alt+M opens the home bench with nobody highlighted (one arrow press lands on the first
// player, not the second); "1" "4" picks number 14, Enter confirms, and the floor player's
// key sends him in: four keys and a number.
TEST_F(CourtBenchTest, ASubstitutionFromTheKeyboard) {
    bool nothingHighlighted = false;
    int firstAfterDown = -1;
    int highlighted = -1;
    QString caption;
    run([&](Court& court) {
        showActive(court);
        QComboBox* home = list(court, court_id::kHomeBench);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        ASSERT_TRUE(home->view()->isVisible());
        nothingHighlighted = !home->view()->currentIndex().isValid();
        QTest::keyClick(home->view(), Qt::Key_Down);
        firstAfterDown = home->view()->currentIndex().row();
        type(home, QStringLiteral("14"));
        highlighted = home->view()->currentIndex().row();
        QTest::keyClick(home->view(), Qt::Key_Return);
        caption = court.windowTitle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);  // "&2  Guard", slot 1
        court.done(1);
    });
    EXPECT_TRUE(nothingHighlighted);
    EXPECT_EQ(firstAfterDown, 0);
    EXPECT_EQ(highlighted, 3);  // after H6, H7 and Owen Tate
    EXPECT_EQ(caption, "Select Home Player to be Subtituted or Select Cancel");
    EXPECT_EQ(slotOf("Kyle Brannigan"), 1);
    EXPECT_EQ(slotOf("H1"), 0);
}

TEST_F(CourtBenchTest, AltSOpensTheVisitingBench) {
    bool open = false;
    run([&](Court& court) {
        showActive(court);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        open = list(court, court_id::kVisitorBench)->view()->isVisible();
        court.done(1);
    });
    EXPECT_TRUE(open);
}

// The fifth foul asks at once for the substitute of that slot: the bench opens, and the
// pick sends him in where the fouled-out player stood.
TEST_F(CourtBenchTest, TheFoulThatPutsAPlayerOutAsksForHisSubstitute) {
    addFouls(game, Side::Home, "H3", rules.foulOutAfter - 1);
    QString caption;
    bool benchOpen = false;
    bool nothingHighlighted = false;
    run([&](Court& court) {
        showActive(court);
        pickChoice(event_choice_id::kDefensiveFoul);
        click(court, court_id::kHomeSlot1 + 2);  // H3 holds slot 3
        caption = court.windowTitle();
        QComboBox* home = list(court, court_id::kHomeBench);
        benchOpen = home->view()->isVisible();
        nothingHighlighted = !home->view()->currentIndex().isValid();
        type(home, QStringLiteral("10"));
        QTest::keyClick(home->view(), Qt::Key_Return);
        court.done(1);
    });
    EXPECT_EQ(caption, "3-H3 has fouled out: Sub Who? (or Select Cancel)");
    EXPECT_TRUE(benchOpen);
    EXPECT_TRUE(nothingHighlighted);
    EXPECT_EQ(slotOf("Owen Tate"), 3);
    EXPECT_EQ(slotOf("H3"), 0);
    EXPECT_TRUE(sameCue(cues.back(), StoppageCue));
}

// A fouled-out player picked from the bench is refused with the reason, not by a floor click
// that does nothing.
TEST_F(CourtBenchTest, AFouledOutPlayerPickedFromTheBenchIsRefusedWithTheReason) {
    addFouls(game, Side::Home, "Kyle Brannigan", rules.foulOutAfter);
    bool subWaits = true;
    run([&](Court& court) {
        pickBench(court, court_id::kHomeBench, 3);
        subWaits = court.entry().state().subPending(Side::Home);
        click(court, court_id::kHomeSlot1);  // opens the Event dialog, no substitution
        court.done(1);
    });
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text, "14-Kyle Brannigan has fouled out");
    EXPECT_EQ(scripted.messages[0].caption, "Fouled Out");
    EXPECT_FALSE(subWaits);
    EXPECT_EQ(slotOf("Kyle Brannigan"), 0);
    EXPECT_EQ(slotOf("H1"), 1);
}

}  // namespace
