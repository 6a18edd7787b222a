#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <initializer_list>

#include "core/records/team.h"
#include "support/scripted_platform.h"

// Queues a handler that works the dialog with steps; the dialog's own buttons close it, and
// its result is what they chose (0 when the steps left it open).
inline void onDialog(ScriptedPlatform& scripted, std::function<void(QDialog&)> steps) {
    scripted.dialogHandlers.push_back([steps = std::move(steps)](QDialog& d) {
        steps(d);
        return -1;
    });
}

// The texts of the messages shown, leaving out the built-in pictures' load failures of a
// build without its pictures.
inline QStringList shownMessages(const ScriptedPlatform& scripted) {
    QStringList texts = scripted.messageTexts();
    texts.removeAll(QStringLiteral("Cannot access bitmap resource"));
    return texts;
}

// A team or game file as read back, failing the test when it cannot be read.
template <typename Record>
Record loadedFile(const QString& path) {
    Record record;
    EXPECT_TRUE(record.load(path.toStdString()));
    return record;
}

struct PlayerSpec {
    const char* name;
    int number;
    int slot;
};

// A team whose players stand in the given slots, positions following the slots.
inline Team teamOf(const char* name, std::initializer_list<PlayerSpec> players) {
    Team team;
    team.teamName = name;
    team.coach = std::string("Coach of ") + name;
    team.assistant = "Assistant";
    for (const PlayerSpec& s : players) {
        Player p;
        p.name = s.name;
        p.number = static_cast<std::int16_t>(s.number);
        p.floorSlot = static_cast<std::int16_t>(s.slot);
        p.position = slotPosition(s.slot, position::kForward);
        team.roster.append(p);
    }
    return team;
}

// A team with each slot 1 to 5 held once and two on the bench.
inline Team fullTeam(const char* name) {
    return teamOf(name, {{"Ames", 1, 1},
                         {"Baker", 2, 2},
                         {"Cole", 3, 3},
                         {"Dunn", 4, 4},
                         {"Eaton", 5, 5},
                         {"Fry", 6, 0},
                         {"Gale", -1, 0}});
}
