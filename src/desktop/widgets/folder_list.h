#pragma once

#include <string>
#include <vector>

#include "core/records/folder_entry.h"

class QKeyEvent;
class QLabel;
class QListWidget;

// The Files list of the dialogs that pick saved games: one folder's games and sub-folders
// in a list, its path in a label (keeping its end when it does not fit). Showing a folder
// makes it the current folder, which stays after the dialog.
class FolderList {
public:
    void attach(QListWidget& files, QLabel& path);

    // False, with the reason, when the folder cannot be read or entered; the old one stays.
    bool show(const std::string& folder, std::string& error);
    // Where the list stands when even the first folder could not be shown.
    void standIn(const std::string& folder);

    const std::string& folder() const { return folder_; }
    const std::vector<FolderEntry>& entries() const { return entries_; }
    const FolderEntry* entryAt(int row) const;

private:
    void showPath();

    QListWidget* files_ = nullptr;
    QLabel* path_ = nullptr;
    std::string folder_;
    std::vector<FolderEntry> entries_;
};

// Return or the keypad's Enter: the lists take it as a double click.
bool isEnterKey(const QKeyEvent& key);
// The row of the list's selected entry, or -1. A list makes its first entry current when it
// gets the focus, without selecting it; only an entry the scorer picked counts.
int selectedRowOf(const QListWidget& list);
