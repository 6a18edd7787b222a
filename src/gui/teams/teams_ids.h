#pragma once

#include "desktop/widgets/dialog_ids.h"

// Control ids of the team, roster and game setup dialogs; each control carries its id as
// its object name.
namespace team_edit_id {
constexpr int kTeamName = 150;
constexpr int kCoach = 151;
constexpr int kAssistant = 152;
constexpr int kLogo = 101;
constexpr int kLogoMode = 102;
constexpr int kFade = 103;
constexpr int kFadeUp = 114;
constexpr int kFadeDown = 115;
constexpr int kEditRoster = 105;
constexpr int kNewLogo = 119;
}  // namespace team_edit_id

namespace roster_edit_id {
constexpr int kRosterList = 180;
constexpr int kLineupList = 181;
constexpr int kName = 150;
constexpr int kPosition = 151;
constexpr int kNumber = 152;
constexpr int kNotStarter = 160;  // 160 + floor slot
constexpr int kClearData = 170;
constexpr int kAddPlayer = 113;
constexpr int kUpdatePlayer = 121;
constexpr int kDelete = 112;
}  // namespace roster_edit_id

namespace game_edit_id {
constexpr int kDate = 150;
constexpr int kTime = 151;
constexpr int kCourt = 152;
constexpr int kSeason = 153;
constexpr int kReferee1 = 154;  // 154..157
constexpr int kSeasonUp = 114;
constexpr int kSeasonDown = 115;
constexpr int kHomeBox = 158;
constexpr int kVisitorBox = 159;
constexpr int kSelectHome = 109;
constexpr int kEditHome = 103;
constexpr int kSelectVisitor = 110;
constexpr int kEditVisitor = 104;
constexpr int kStartGame = 111;
constexpr int kStartGameResult = 1001;
}  // namespace game_edit_id

// Add Player (dialog 7) and Edit Player (dialog 8), on the game in progress.
namespace add_player_id {
constexpr int kName = 160;
constexpr int kPosition = 161;
constexpr int kNumber = 162;
constexpr int kHomeTeam = 170;
constexpr int kVisitingTeam = 171;
constexpr int kAdd = 113;
}  // namespace add_player_id

namespace modify_player_id {
constexpr int kRosterLabel = 119;
constexpr int kRoster = 180;
constexpr int kName = 160;
constexpr int kNumber = 161;
constexpr int kHomeTeam = 170;
constexpr int kVisitingTeam = 171;
}  // namespace modify_player_id
