#pragma once

// The help pages of the windows and dialogs, each a page of the help with the anchor of its
// part; F1 in a window opens its page.
namespace help_page {
inline constexpr const char* kTeam = "hshelp_teams.html#team";
inline constexpr const char* kRoster = "hshelp_teams.html#roster";
inline constexpr const char* kGameSetup = "hshelp_game.html#setup";
inline constexpr const char* kScoring = "hshelp_scoring.html#recording";
inline constexpr const char* kShotLocation = "hshelp_scoring.html#recording";
inline constexpr const char* kCorrecting = "hshelp_scoring.html#correcting";
inline constexpr const char* kPlayersDuringAGame = "hshelp_scoring.html#players";
inline constexpr const char* kChoosingGames = "hshelp_stats.html#choosing";
inline constexpr const char* kStatistics = "hshelp_stats.html#statistics";
inline constexpr const char* kShotAnalysis = "hshelp_stats.html#shots";
inline constexpr const char* kPrinting = "hshelp_stats.html#printing";
inline constexpr const char* kLeagueOptions = "hshelp_options.html#league";
}  // namespace help_page
