#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>

#include "core/live/live_snapshot.h"

class LiveHttpService;

// The live page's server, run on a thread of its own so that no client, however slow, holds
// up the scoring screen: the screen only hands it each new snapshot. Listens only once
// start() is called.
class LiveServer : public QObject {
    Q_OBJECT
public:
    explicit LiveServer(QObject* parent = nullptr);
    ~LiveServer() override;

    // Listens on address and port (0 for any free port); false with the reason when it
    // cannot. A running server is stopped first.
    bool start(const QHostAddress& address, quint16 port, QString& error);
    void stop();
    bool isRunning() const { return service_ != nullptr; }
    quint16 port() const { return port_; }
    const QHostAddress& address() const { return address_; }

    // Serves snapshot from now on and sends its message to every open stream.
    void publish(std::shared_ptr<const LiveSnapshot> snapshot);

    // For tests and figures: waits for the server's thread to handle what it was handed.
    int openStreams();
    int openConnections();

private:
    int ask(int (LiveHttpService::*figure)() const);

    QThread thread_;
    LiveHttpService* service_ = nullptr;
    std::shared_ptr<const LiveSnapshot> latest_;
    QHostAddress address_;
    quint16 port_ = 0;
};
