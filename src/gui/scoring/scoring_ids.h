#pragma once

#include <QtGlobal>

#include "desktop/widgets/dialog_ids.h"

// Control ids of the scoring screen and its dialogs, and the scoring screen's template: every
// control's kind, caption and place in dialog units.
namespace court_id {
constexpr int kStopGame = 100;
constexpr int kPeriodUp = 114;
constexpr int kPeriodDown = 115;
constexpr int kEditHomeEvents = 116;
constexpr int kEditVisitorEvents = 117;
constexpr int kCancelAction = 120;
constexpr int kPeriodTitle = 140;
constexpr int kPeriodNumber1 = 141;       // 141..144
constexpr int kFirstOvertimeRadio = 156;  // radio of overtime index i is 156 + i
constexpr int kPeriodRadio1 = 160;        // 160..163
constexpr int kPeriodRadios = 4;
constexpr int kHomeSlot1 = 170;     // 170..174: home floor slots 1..5
constexpr int kVisitorSlot1 = 175;  // 175..179: visiting floor slots 1..5
constexpr int kHomeBench = 180;
constexpr int kVisitorBench = 181;
constexpr int kHomeTimeOut = 182;
constexpr int kVisitorTimeOut = 183;
constexpr int kHomeScore = 190;
constexpr int kVisitorScore = 191;
constexpr int kHomeLogo = 503;
constexpr int kVisitorLogo = 504;
constexpr int kHelp = 998;
constexpr int kNone = -1;  // the plain labels carry no id
}  // namespace court_id

// The event editing dialog (dialog 6), with OK, Cancel and the emblem of dialog_id.
namespace edit_event_id {
constexpr int kEvent = 180;
constexpr int kPlayer = 181;
constexpr int kType = 182;
constexpr int kSubType = 183;
constexpr int kPeriod = 184;
constexpr int kDelete = 160;
constexpr int kUpdate = 161;
}  // namespace edit_event_id

// The Event dialog's controls are its choices 160..188 (see event_choice.h), with Cancel
// and the emblem of dialog_id.

enum class CourtControlKind {
    PeriodRadio,
    PeriodNumber,
    PeriodTitle,
    ArrowButton,
    ScoreDisplay,
    PlayerButton,
    TimeOutButton,
    BenchList,
    CommandButton,
    Emblem,
    Label,
};

// One control of the scoring screen's template, in dialog units.
struct CourtControl {
    int id;
    CourtControlKind kind;
    const char* caption;
    int x;
    int y;
    int width;
    int height;
};

namespace court_template {
constexpr int kWidth = 273;
constexpr int kHeight = 237;
constexpr int kBenchDropHeight = 80;  // the bench lists open this far

using K = CourtControlKind;
inline constexpr CourtControl kControls[] = {
    {court_id::kPeriodTitle, K::PeriodTitle, QT_TRANSLATE_NOOP("Court", "Quarter"), 112, 5, 40, 8},
    {160, K::PeriodRadio, "&1", 104, 14, 10, 9},
    {161, K::PeriodRadio, "", 119, 14, 10, 9},
    {162, K::PeriodRadio, "", 134, 14, 10, 9},
    {163, K::PeriodRadio, "", 148, 14, 10, 9},
    {141, K::PeriodNumber, "1", 104, 24, 10, 8},
    {142, K::PeriodNumber, "2", 119, 24, 10, 8},
    {143, K::PeriodNumber, "3", 134, 24, 10, 8},
    {144, K::PeriodNumber, "4", 148, 24, 10, 8},
    {court_id::kPeriodUp, K::ArrowButton, "", 159, 13, 10, 6},
    {court_id::kPeriodDown, K::ArrowButton, "", 159, 19, 10, 6},
    {court_id::kHomeScore, K::ScoreDisplay, "", 49, 13, 48, 18},
    {court_id::kVisitorScore, K::ScoreDisplay, "", 183, 13, 48, 18},
    {170, K::PlayerButton, "&2  Guard", 89, 70, 40, 14},
    {171, K::PlayerButton, "&5  Guard", 89, 139, 40, 14},
    {172, K::PlayerButton, "&3  Center", 55, 106, 40, 14},
    {173, K::PlayerButton, "&1  Forward", 20, 70, 40, 14},
    {174, K::PlayerButton, "&4  Forward", 20, 139, 40, 14},
    {175, K::PlayerButton, "&A  Guard", 144, 70, 40, 14},
    {176, K::PlayerButton, "&D  Guard", 144, 139, 40, 14},
    {177, K::PlayerButton, "&C  Center", 179, 106, 40, 14},
    {178, K::PlayerButton, "&B  Forward", 213, 70, 40, 14},
    {179, K::PlayerButton, "&E  Forward", 213, 139, 40, 14},
    {court_id::kHomeTimeOut, K::TimeOutButton, QT_TRANSLATE_NOOP("Court", "&Time Out"), 55, 166, 40,
     13},
    {court_id::kVisitorTimeOut, K::TimeOutButton, QT_TRANSLATE_NOOP("Court", "Time &Out"), 179, 166,
     40, 13},
    {court_id::kHomeBench, K::BenchList, QT_TRANSLATE_NOOP("Court", "Home Bench"), 3, 186, 116, 12},
    {court_id::kVisitorBench, K::BenchList, QT_TRANSLATE_NOOP("Court", "Visitor Bench"), 154, 186,
     116, 12},
    {court_id::kEditHomeEvents, K::CommandButton, QT_TRANSLATE_NOOP("Court", "Edit &Home Events"),
     16, 205, 48, 24},
    {court_id::kStopGame, K::CommandButton, QT_TRANSLATE_NOOP("Court", "Stop &Game"), 67, 205, 48,
     24},
    {court_id::kHelp, K::CommandButton, QT_TRANSLATE_NOOP("Court", "&Help"), 118, 205, 48, 24},
    {court_id::kCancelAction, K::CommandButton, QT_TRANSLATE_NOOP("Court", "Ca&ncel Action"), 169,
     205, 48, 24},
    {court_id::kEditVisitorEvents, K::CommandButton,
     QT_TRANSLATE_NOOP("Court", "Edit &Visitor Events"), 220, 205, 48, 24},
    {dialog_id::kEmblem, K::Emblem, "", 16, 6, 0, 0},
    {dialog_id::kSecondEmblem, K::Emblem, "", 230, 6, 0, 0},
    {court_id::kNone, K::Label, QT_TRANSLATE_NOOP("Court", "Home"), 60, 5, 30, 8},
    {court_id::kNone, K::Label, QT_TRANSLATE_NOOP("Court", "Visitor"), 193, 5, 30, 8},
    {court_id::kNone, K::Label, QT_TRANSLATE_NOOP("Court", "Bench"), 126, 188, 24, 8},
    // The key of the Statistics menu's Play-by-Play, which works from this screen too.
    {court_id::kNone, K::Label, QT_TRANSLATE_NOOP("Court", "F6: Play-by-Play"), 210, 229, 60, 8},
};
}  // namespace court_template
