#include "desktop/live/live_tcp_server.h"

#include <QTcpSocket>
#include <QTimer>

#include "desktop/live/live_limits.h"

namespace {

constexpr const char* kReceived = "hoopsyReceived";
constexpr const char* kRequests = "hoopsyRequests";

// Answers sent before the HTTP server has a request to answer: the connection is refused
// or dropped, so they are whole responses that close it.
constexpr const char kServiceUnavailable[] =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 20\r\n"
    "Connection: close\r\nRetry-After: 5\r\n\r\nToo many connections";
constexpr const char kTooLarge[] =
    "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n"
    "Connection: close\r\n\r\nRequest too large";

void refuse(QTcpSocket* socket, const char* response) {
    socket->write(response);
    socket->disconnectFromHost();
}

}  // namespace

void LiveTcpServer::requestRead(QTcpSocket* socket) {
    socket->setProperty(kReceived, qint64{0});
    socket->setProperty(kRequests, socket->property(kRequests).toInt() + 1);
}

void LiveTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (open_ >= live_limits::kMaxConnections) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        refuse(socket, kServiceUnavailable);
        return;
    }
    ++open_;
    connect(socket, &QObject::destroyed, this, [this] { --open_; });
    watch(socket);
    addPendingConnection(socket);
}

// Connected before the HTTP server's own reader, so the bytes are counted before it parses
// them.
void LiveTcpServer::watch(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::readyRead, socket, [socket] {
        const qint64 received = socket->property(kReceived).toLongLong() + socket->bytesAvailable();
        socket->setProperty(kReceived, received);
        if (received > live_limits::kMaxRequestBytes) {
            socket->readAll();
            refuse(socket, kTooLarge);
        }
    });
    QTimer::singleShot(live_limits::kRequestTimeoutMs, socket, [socket] {
        if (socket->property(kRequests).toInt() == 0) {
            socket->abort();
        }
    });
}
