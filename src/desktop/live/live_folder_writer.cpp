#include "desktop/live/live_folder_writer.h"

#include <QDir>
#include <vector>

#include "core/records/file_io.h"
#include "desktop/live/live_page.h"

bool LiveFolderWriter::write(const char* name, const std::string& bytes, QString& error) const {
    const std::string path = QDir(folder_).filePath(QString::fromLatin1(name)).toStdString();
    std::string why;
    if (!file_io::writeFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                      why, file_io::Durability::Started)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

bool LiveFolderWriter::writePage(QString& error) {
    const QByteArray page = live_page::html(live_page::Source::Folder);
    return write(kPageName, page.toStdString(), error);
}

void LiveFolderWriter::hand(std::shared_ptr<const LiveSnapshot> snapshot) {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(snapshot);
}

void LiveFolderWriter::writeNewest() {
    std::shared_ptr<const LiveSnapshot> snapshot;
    {
        const std::lock_guard lock(mutex_);
        snapshot.swap(pending_);
    }
    if (snapshot == nullptr) {
        return;
    }
    // A folder that went away is not worth a message during the game: the next change
    // tries again.
    QString error;
    write(kGameName, snapshot->game, error);
    write(kScriptName, "window.hoopsyGame(" + snapshot->game + ");\n", error);
}
