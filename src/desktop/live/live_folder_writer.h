#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>
#include <string>

#include "core/live/live_snapshot.h"

// The live folder's writer on its thread: keeps only the newest snapshot handed over and
// writes it when its turn comes.
class LiveFolderWriter : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPageName = "index.html";
    static constexpr const char* kGameName = "game.json";
    static constexpr const char* kScriptName = "game.js";

    explicit LiveFolderWriter(QString folder) : folder_(std::move(folder)) {}

    // Writes the page; false with the reason.
    bool writePage(QString& error);
    // From any thread.
    void hand(std::shared_ptr<const LiveSnapshot> snapshot);
    void writeNewest();

private:
    bool write(const char* name, const std::string& bytes, QString& error) const;

    QString folder_;
    std::mutex mutex_;
    std::shared_ptr<const LiveSnapshot> pending_;
};
