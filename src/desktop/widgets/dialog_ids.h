#pragma once

#include "desktop/platform/dialog_result.h"

// Ids every dialog shares: OK and Cancel end the dialog with the result of their own number,
// and the basketball emblems sit in its top corners (a dialog with one emblem uses kEmblem).
namespace dialog_id {
constexpr int kOk = dialog_result::kOk;
constexpr int kCancel = dialog_result::kCancel;
constexpr int kEmblem = 501;
constexpr int kSecondEmblem = 502;
}  // namespace dialog_id
