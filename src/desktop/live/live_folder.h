#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

#include "core/live/live_snapshot.h"

class LiveFolderWriter;

// The live page as files for a league's own site: index.html and, after every change,
// game.json (and game.js, the same game for a page opened from disk, where a browser lets a
// page load a script beside it but not read a file), each replaced atomically so an
// uploader or a synced folder never takes half a file. Written on a thread of its own; when
// changes come faster than the disk, only the newest is written.
class LiveFolder : public QObject {
    Q_OBJECT
public:
    explicit LiveFolder(QObject* parent = nullptr);
    ~LiveFolder() override;

    // Starts writing into folder (made when missing) with the page and the last snapshot;
    // false with the reason when the page cannot be written there.
    bool start(const QString& folder, QString& error);
    void stop();
    bool isRunning() const { return writer_ != nullptr; }
    const QString& folder() const { return folder_; }

    void publish(std::shared_ptr<const LiveSnapshot> snapshot);
    // For tests: waits until what was handed over is on disk.
    void flush();

private:
    QThread thread_;
    LiveFolderWriter* writer_ = nullptr;
    std::shared_ptr<const LiveSnapshot> latest_;
    QString folder_;
};
