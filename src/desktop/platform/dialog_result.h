#pragma once

// Results of message boxes and modal dialogs.
namespace dialog_result {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace dialog_result
