#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <vector>

#include "desktop/platform/record_files.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/court.h"
#include "gui/scoring/court_host.h"
#include "gui/scoring/t_shot_from_dialog.h"
#include "support/live_game.h"
#include "support/scripted_platform.h"

// A host that remembers what the scoring screen asked of the main window.
class RecordingHost : public CourtHost {
public:
    struct Band {
        Side side;
        QRect band;
    };
    std::vector<Band> bands;
    int ownerEnabled = 0;
    QPoint shotPosition{200, 150};

    void repaintSheet(Side side, const QRect& band) override { bands.push_back({side, band}); }
    void enableOwner() override { ++ownerEnabled; }
    QPoint& shotDialogPosition() override { return shotPosition; }
    int changes = 0;
    void gameChanged() override { ++changes; }
    // Saves for real, to the game's own fileName, so a test that reaches this needs a name it may
    // write to.
    bool saveGame(Game& game) override {
        return record_files::saveGame(nullptr, game, toQt(game.fileName));
    }
};

// Fouls of a player of side, as if recorded before (he may be on the bench by now).
inline void addFouls(Game& game, Side side, const char* name, int count) {
    for (int i = 0; i < count; ++i) {
        GameEvent foul;
        foul.player = *game.team(side).roster.findByName(name);
        foul.type = event_type::kFoul;
        foul.foulKind = foul_kind::kDefensive;
        game.events(side).push_back(foul);
    }
}

// The scoring screen on a game of two seven-player teams, run through the scripted platform.
class CourtTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Game game = liveGame();
    LeagueRules rules;
    AppSettings settings;
    RecordingHost host;
    std::vector<SoundCue> cues;
    int result = 0;

    CourtTest() {
        setPlatform(&scripted);
        settings.soundEffects = 0;
    }
    // The platform pointer refers to a member of this fixture, so it must be cleared before that
    // member is destroyed.
    ~CourtTest() override { setPlatform(nullptr); }

    // Runs the screen modally; script plays the scorer, and the screen's result is kept.
    void run(const std::function<void(Court&)>& script) {
        Court court(nullptr, game, rules, settings, host);
        court.setCuePlayer([this](const SoundCue& cue) { cues.push_back(cue); });
        // Queued before execute, which does not return until the screen closes. Capturing by
        // reference works because the handler runs inside that call.
        scripted.dialogHandlers.push_back([&](QDialog&) {
            script(court);
            return -1;
        });
        result = court.execute();
    }

    // The answers of the dialogs the next click opens.
    void pickChoice(int choiceId) {
        // Buttons are found by object name, which is their id in decimal. The id is captured by
        // value because the handler runs after this function has returned.
        scripted.dialogHandlers.push_back([choiceId](QDialog& d) {
            d.findChild<QPushButton*>(QString::number(choiceId))->click();
            return -1;
        });
    }
    void pointAt(QPoint spot);
    void closeShotDialog() {
        scripted.dialogHandlers.push_back([](QDialog& d) {
            d.reject();
            return -1;
        });
    }

    static void click(Court& court, int id) {
        court.findChild<QPushButton*>(QString::number(id))->click();
    }
    static void pickBench(Court& court, int listId, int entry) {
        auto* list = court.findChild<QComboBox*>(QString::number(listId));
        list->setCurrentIndex(entry);
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted by hand.
        emit list->activated(entry);
    }

    // Needs at least one event on that side, since back() on an empty list is undefined.
    const GameEvent& last(Side side) const { return game.events(side).back(); }
};

inline void CourtTest::pointAt(QPoint spot) {
    scripted.dialogHandlers.push_back([spot](QDialog& d) {
        const QPointF at(TShotFromDialog::toWindow(spot));  // the picture is shown enlarged
        // The move goes first, as with a real mouse, so the dialog has seen the position before
        // the press.
        QMouseEvent move(QEvent::MouseMove, at, d.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &move);
        QMouseEvent press(QEvent::MouseButtonPress, at, d.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &press);
        return -1;
    });
}
