#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/live/live_snapshot.h"
#include "desktop/live/live_folder.h"
#include "desktop/live/live_server.h"
#include "gui/live/live_page_dialog.h"

class Game;
class QHostAddress;
class QWidget;

// The live page of the program: makes a snapshot of the game after every change and hands it
// to the server and the live folder, whichever the scorer turned on. Off by default: no
// port is opened and no folder written until Options > Live Page..., File > Export > Live
// Folder... or the command line asks for it.
class LivePublisher : public QObject {
    Q_OBJECT
public:
    explicit LivePublisher(QObject* parent = nullptr) : QObject(parent) {}

    // The game being scored (live, which stays alive until the next call) or the last one
    // scored, after a change.
    void publish(const Game& game, bool live);

    bool startServer(const QHostAddress& address, quint16 port, QString& error);
    bool startFolder(const QString& folder, QString& error);

    // Options > Live Page... and File > Export > Live Folder...
    void showDialog(QWidget* owner);
    void chooseFolder(QWidget* owner);

    // At the end of the run, while the application still stands.
    void stopAll();

    // What the scoring screen says while the page or the folder is on; empty when both are off.
    QString notice() const;

    LiveServer& server() { return server_; }
    LiveFolder& folder() { return folder_; }
    std::shared_ptr<const LiveSnapshot> latest() const { return latest_; }

signals:
    void noticeChanged(const QString& notice);

private:
    void rebuild(const Game& game, bool live);
    // After the page or the folder was turned on: the game being scored, at once.
    void catchUp();

    LiveServer server_;
    LiveFolder folder_;
    LivePageDialog::Choice choice_;
    std::shared_ptr<const LiveSnapshot> latest_;
    const Game* scored_ = nullptr;
};

// The program's one publisher.
LivePublisher& livePublisher();
