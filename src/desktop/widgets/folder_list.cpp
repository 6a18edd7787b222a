#include "desktop/widgets/folder_list.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <filesystem>
#include <system_error>

#include "core/records/game_folder.h"
#include "desktop/platform/record_text.h"

void FolderList::attach(QListWidget& files, QLabel& path) {
    files_ = &files;
    path_ = &path;
}

bool FolderList::show(const std::string& folder, std::string& error) {
    const std::string normal = game_folder::normalFolder(folder);
    std::vector<FolderEntry> entries;
    if (!game_folder::list(normal, entries, error)) {
        return false;
    }
    std::error_code ec;
    std::filesystem::current_path(normal, ec);
    if (ec) {
        error = "cannot enter the folder\n" + normal + "\n" + ec.message();
        return false;
    }
    folder_ = normal;
    entries_ = std::move(entries);
    {
        const QSignalBlocker quiet(files_);
        files_->clear();
        for (const FolderEntry& entry : entries_) {
            files_->addItem(toQt(entry.label()));
        }
        files_->setCurrentRow(-1);
    }
    showPath();
    return true;
}

void FolderList::standIn(const std::string& folder) {
    folder_ = game_folder::normalFolder(folder);
    showPath();
}

const FolderEntry* FolderList::entryAt(int row) const {
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        return nullptr;
    }
    return &entries_[static_cast<std::size_t>(row)];
}

void FolderList::showPath() {
    const QString path = toQt(folder_);
    const QFontMetrics metrics(path_->font());
    path_->setText(metrics.elidedText(path, Qt::ElideLeft, path_->contentsRect().width()));
    path_->setToolTip(path);
}

bool isEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

int selectedRowOf(const QListWidget& list) {
    const QList<QListWidgetItem*> chosen = list.selectedItems();
    return chosen.isEmpty() ? -1 : list.row(chosen.front());
}
