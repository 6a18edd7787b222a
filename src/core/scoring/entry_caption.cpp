#include "core/scoring/entry_caption.h"

#include "core/scoring/event_history.h"

namespace entry_caption {

std::string playerText(const Player& player) {
    return numberText(player.number) + "-" + player.name;
}

std::string eventDialog(const Player& actor) {
    return "Event - " + playerText(actor);
}

std::string eventText(const RecordedEvent& recorded, const Game& game) {
    if (recorded.substitution) {
        const Substitution& s = recorded.substitution->record;
        return "Substitution, " + s.in + (s.out.empty() ? "" : " for " + s.out);
    }
    const GameEvent& e = recorded.event;
    const std::string what = kindName(e).empty() ? eventTypeName(e.type) : kindName(e);
    const std::string who =
        e.type == event_type::kTimeOut ? game.team(recorded.side).teamName : playerText(e.player);
    return what + ", " + who;
}

std::string fouledOut(const Player& player) {
    return playerText(player) + " has fouled out";
}

std::string foulOutSub(const Player& player) {
    return fouledOut(player) + ": Sub Who? (or Select Cancel)";
}

std::string discardQuestion(int events) {
    const std::string what = events == 0   ? "the changes made"
                             : events == 1 ? "the 1 event recorded"
                                           : "the " + std::to_string(events) + " events recorded";
    return "Discard " + what + " since the game was last saved?";
}

std::string undone(const RecordedEvent& recorded, const Game& game) {
    return "Undone: " + eventText(recorded, game);
}

std::string redone(const RecordedEvent& recorded, const Game& game) {
    return "Redone: " + eventText(recorded, game);
}

}  // namespace entry_caption
