#pragma once

// What a message box or modal dialog ended with: the button that closed it. Unscoped, so
// a dialog hands it to QDialog::done, whose int carries it; a dialog closed otherwise ends
// with another number (QDialog::Rejected, 0), which this type holds as well.
namespace dialog_result {
enum DialogResult : int { kOk = 1, kCancel = 2, kDiscard = 3, kYes = 6, kNo = 7 };
}  // namespace dialog_result

using DialogResult = dialog_result::DialogResult;
