#pragma once

#include <QTcpServer>

class QTcpSocket;

// The listening socket of the live page: holds at most live_limits::kMaxConnections open
// connections (one more is answered 503 and closed), closes a connection whose request grows
// past the request limit (413) or that has sent no whole request in time.
class LiveTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit LiveTcpServer(QObject* parent = nullptr) : QTcpServer(parent) {}

    int openConnections() const { return open_; }
    // A request on socket was read whole: its byte count starts again.
    static void requestRead(QTcpSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watch(QTcpSocket* socket);

    int open_ = 0;
};
