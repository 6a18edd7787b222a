#pragma once

#include <string>

#include "core/records/game.h"

struct RecordedEvent;

// Captions of the scoring screen while a question waits (the program title otherwise), and the
// captions that name the player or the event a key acted on, so a slip shows at once.
namespace entry_caption {

inline constexpr const char* kStolenFrom = "Stolen From? (or Select Cancel)";
inline constexpr const char* kReboundedBy = "Rebounded By? (or Select Cancel)";
inline constexpr const char* kAssistTo = "Assist To? (or Select Cancel)";
inline constexpr const char* kHomeSub = "Select Home Player to be Subtituted or Select Cancel";
inline constexpr const char* kVisitorSub =
    "Select Visiting Player to be Subtituted or Select Cancel";
inline constexpr const char* kNothingToUndo = "Nothing to undo";
inline constexpr const char* kNothingToRedo = "Nothing to redo";

// "23-Devon Castellano": the number as shown ("00" for -1) and the name.
std::string playerText(const Player& player);
// "Event - 23-Devon Castellano": the Event dialog's caption for the acting player.
std::string eventDialog(const Player& actor);
// "Two Point Made, 23-Devon Castellano"; a time out names the team instead of a player.
std::string eventText(const RecordedEvent& recorded, const Game& game);
// "14-Kyle Brannigan has fouled out": why he may not come in.
std::string fouledOut(const Player& player);
// "14-Kyle Brannigan has fouled out: Sub Who? (or Select Cancel)": his slot waits.
std::string foulOutSub(const Player& player);
// "Discard the 4 events recorded since the game was last saved?"; with no new events, the
// other changes (substitutions, a period step, players) are named instead.
std::string discardQuestion(int events);
// "Undone: ..." and "Redone: ..." of eventText.
std::string undone(const RecordedEvent& recorded, const Game& game);
std::string redone(const RecordedEvent& recorded, const Game& game);

}  // namespace entry_caption
