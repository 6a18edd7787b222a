#pragma once

#include "desktop/widgets/dialog_ids.h"

// Command ids of the main menu; each menu action carries its id as its object name.
namespace menu_id {
constexpr int kTeamNew = 101;
constexpr int kTeamEdit = 102;
constexpr int kGameNew = 103;
constexpr int kGameEdit = 104;
constexpr int kTeamImport = 105;
constexpr int kGameSave = 106;
constexpr int kPrintGame = 108;
constexpr int kPrintPlayByPlay = 118;
constexpr int kGameSaveAs = 109;
constexpr int kPrinterSetup = 110;
constexpr int kHelpContents = 111;
constexpr int kAbout = 112;
constexpr int kWallpaperFit = 114;  // 114 + wallpaper mode
constexpr int kWallpaperTile = 115;
constexpr int kWallpaperCenter = 116;
constexpr int kWallpaperChange = 117;
constexpr int kAddPlayer = 120;
constexpr int kModifyPlayer = 121;
constexpr int kSoundEffects = 130;
constexpr int kPromptForShot = 131;
constexpr int kLeagueOptions = 132;
constexpr int kGameLayout = 133;
constexpr int kStatistics = 140;
constexpr int kShotAnalysis = 141;
constexpr int kPlayByPlay = 142;
constexpr int kLivePage = 150;
constexpr int kExportLiveFolder = 151;
constexpr int kExit = 24310;
}  // namespace menu_id

// Controls of the About box (dialog 13), besides OK and the emblems of dialog_id.
namespace about_id {
constexpr int kDialog = 13;
constexpr int kTitle = 101;
constexpr int kVersion = 102;
constexpr int kSupport = 103;
constexpr int kAddress = 104;
}  // namespace about_id

// Controls of the League Options dialog (dialog 17), besides the dialog_id ones.
namespace league_options_id {
constexpr int kDialog = 17;
constexpr int kHalves = 160;
constexpr int kQuarters = 161;
constexpr int kArcNone = 170;
constexpr int kArcCollege = 171;
constexpr int kArcPro = 172;
constexpr int kFoulOut = 180;
constexpr int kFoulTrouble = 181;
constexpr int kBonus = 182;
constexpr int kTimeOuts = 183;
constexpr int kBonusHalf = 190;
constexpr int kBonusQuarter = 191;
constexpr int kTimeOutsHalf = 195;
constexpr int kTimeOutsGame = 196;
constexpr int kPeriodMinutes = 184;
constexpr int kOvertimeMinutes = 185;
}  // namespace league_options_id
