// The Play-by-Play window on a game being scored: its lines and filters, and the edits made
// from a selected line, each reported as a change of the game.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/records/event_order.h"
#include "core/scoring/event_history.h"
#include "desktop/platform/dialog_result.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/play_by_play_window.h"
#include "gui/scoring/scoring_ids.h"
#include "support/dialog_driver.h"
#include "support/live_game.h"
#include "support/scripted_platform.h"

namespace {

constexpr Side H = Side::Home;
constexpr Side V = Side::Visitor;

class PlayByPlayWindowTest : public ::testing::Test {
protected:
    PlayByPlayWindowTest() {
        setPlatform(&scripted);
        record(H, 0, event_type::kShot, shot_result::kTwoPointMade);  // Q1 2-0, assisted
        record(H, 1, event_type::kAssist, 0);
        record(V, 0, event_type::kShot, shot_result::kThreePointMade);  // 2-3
        record(V, 1, event_type::kFoul, foul_kind::kDefensive);
    }
    ~PlayByPlayWindowTest() override { setPlatform(nullptr); }

    void record(Side side, int player, std::int16_t type, std::int16_t kind) {
        GameEvent e;
        e.player = game.team(side).roster.players[static_cast<std::size_t>(player)];
        e.type = type;
        setEventKind(e, kind);
        ASSERT_TRUE(history.recordUndoable(game, side, e, false));
    }
    PlayByPlayWindow& window(bool editing = true) {
        std::optional<PlayByPlayWindow::Editing> how;
        if (editing) {
            how = PlayByPlayWindow::Editing{&shotPosition, [this] { ++changes; }};
        }
        shown = std::make_unique<PlayByPlayWindow>(nullptr, game, rules, how);
        return *shown;
    }
    QStringList rows() const {
        QStringList r;
        for (int i = 0; i < shown->rowCount(); ++i) {
            r << shown->rowText(i);
        }
        return r;
    }
    template <typename Widget>
    Widget* child(const char* name) const {
        return shown->findChild<Widget*>(QString::fromLatin1(name));
    }

    ScriptedPlatform scripted;
    Game game = liveGame();
    LeagueRules rules;
    EventHistory history;
    QPoint shotPosition;
    int changes = 0;
    std::unique_ptr<PlayByPlayWindow> shown;
};

TEST_F(PlayByPlayWindowTest, ListsTheGameInOrderAndFiltersItByTeamPlayerAndType) {
    window();
    const QStringList all = {
        "Q1  Harbor Hawks  1-H1  Two Point Made, assist 2-H2  2-0",
        "Q1  Valley Vipers  1-V1  Three Point Made  2-3",
        "Q1  Valley Vipers  2-V2  Defensive Foul",
    };
    EXPECT_EQ(rows(), all);
    EXPECT_TRUE(child<QLabel>("OrderEstimated")->isHidden());
    auto* team = child<QComboBox>("FilterTeam");
    team->setCurrentIndex(2);  // the visitors
    EXPECT_EQ(rows(), (QStringList{all[1], all[2]}));
    team->setCurrentIndex(0);
    // The assist's player finds the line it reads on.
    auto* player = child<QComboBox>("FilterPlayer");
    player->setCurrentIndex(player->findText(QStringLiteral("Harbor Hawks: 2-H2")));
    EXPECT_EQ(rows(), (QStringList{all[0]}));
    player->setCurrentIndex(0);
    auto* type = child<QComboBox>("FilterType");
    type->setCurrentIndex(type->findText(QStringLiteral("Foul")));
    EXPECT_EQ(rows(), (QStringList{all[2]}));
}

TEST_F(PlayByPlayWindowTest, FollowsTheGameAndSaysWhenItsOrderIsEstimated) {
    window();
    record(H, 2, event_type::kShot, shot_result::kFreeThrowMade);
    shown->refresh();
    ASSERT_EQ(shown->rowCount(), 4);
    EXPECT_EQ(shown->rowText(3), "Q1  Harbor Hawks  3-H3  Free Throw Made  3-3");
    for (GameEvent& e : game.visitorEvents) {
        e.order = event_order::kUnknown;
    }
    shown->refresh();
    EXPECT_FALSE(child<QLabel>("OrderEstimated")->isHidden());
}

TEST_F(PlayByPlayWindowTest, DeletingAnAssistedShotAsksAboutTheAssist) {
    struct Case {
        int answer;
        QStringList expected;
        int changes;
    };
    const Case cases[] = {
        {dialog_result::kCancel,
         {"Q1  Harbor Hawks  1-H1  Two Point Made, assist 2-H2  2-0",
          "Q1  Valley Vipers  1-V1  Three Point Made  0-3"},
         0},
        {dialog_result::kNo,
         {"Q1  Harbor Hawks  2-H2  Assist", "Q1  Valley Vipers  1-V1  Three Point Made  0-3"},
         1},
        {dialog_result::kYes, {"Q1  Valley Vipers  1-V1  Three Point Made  0-3"}, 1},
    };
    for (const Case& c : cases) {
        const Game before = game;
        changes = 0;
        window();
        scripted.messageAnswers = {c.answer};
        scripted.messages.clear();
        shown->selectRow(0);
        shown->deleteSelected();
        ASSERT_EQ(scripted.messages.size(), 1u);
        EXPECT_EQ(scripted.messages[0].text, PlayByPlayWindow::kAssistQuestion);
        EXPECT_EQ(scripted.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(changes, c.changes) << c.answer;
        if (c.answer != dialog_result::kCancel) {
            EXPECT_EQ(rows().mid(0, c.expected.size()), c.expected) << c.answer;
        }
        game = before;
    }
}

TEST_F(PlayByPlayWindowTest, InsertsAForgottenEventAfterTheSelectedLineInItsPlace) {
    window();
    scripted.dialogHandlers.push_back([](QDialog& d) {
        EXPECT_EQ(d.objectName(), "InsertEvent");
        d.findChild<QComboBox*>(QStringLiteral("InsertTeam"))->setCurrentIndex(1);
        d.findChild<QComboBox*>(QStringLiteral("InsertPlayer"))->setCurrentIndex(3);
        d.findChild<QComboBox*>(QStringLiteral("InsertType"))->setCurrentIndex(event_type::kShot);
        d.findChild<QComboBox*>(QStringLiteral("InsertKind"))
            ->setCurrentIndex(shot_result::kFreeThrowMade);
        return dialog_result::kOk;
    });
    shown->selectRow(0);
    shown->insertBeside(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rows(), (QStringList{"Q1  Harbor Hawks  1-H1  Two Point Made, assist 2-H2  2-0",
                                   "Q1  Valley Vipers  4-V4  Free Throw Made  2-1",
                                   "Q1  Valley Vipers  1-V1  Three Point Made  2-4",
                                   "Q1  Valley Vipers  2-V2  Defensive Foul"}));
    // In the visitors' own list it stands first, and the recording order moved up behind it.
    EXPECT_EQ(game.visitorEvents[0].player.name, "V4");
    EXPECT_EQ(game.visitorEvents[0].order, 3);
    EXPECT_EQ(game.visitorEvents[1].order, 4);
    // Undo still takes back the latest recorded event, the foul.
    ASSERT_TRUE(history.undo(game));
    EXPECT_EQ(game.visitorEvents.size(), 2u);
    EXPECT_EQ(game.visitorEvents.back().player.name, "V1");
}

TEST_F(PlayByPlayWindowTest, EditOpensEditEventsOnTheSelectedEvent) {
    window();
    int shownIndex = -2;
    scripted.dialogHandlers.push_back([&shownIndex](QDialog& d) {
        shownIndex = dialog_driver::chosen(d, edit_event_id::kEvent);
        return dialog_result::kCancel;
    });
    shown->selectRow(1);  // the visitors' three, their first event
    shown->editSelected();
    EXPECT_EQ(scripted.dialogsRun.back(), "EditEvent");
    EXPECT_EQ(shownIndex, 0);
}

TEST_F(PlayByPlayWindowTest, ASavedGameIsShownForReadingOnly) {
    window(false);
    shown->selectRow(0);
    for (const char* name : {"EditLine", "DeleteLine", "InsertBefore", "InsertAfter"}) {
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    }
    shown->deleteSelected();
    EXPECT_EQ(shown->rowCount(), 3);
}

}  // namespace
