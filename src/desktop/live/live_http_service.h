#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerResponder>
#include <list>
#include <memory>

#include "core/live/live_snapshot.h"

class LiveTcpServer;

// The live page's HTTP server, on the thread of the live server: answers GET for the page,
// the game, the entries after an order and the change stream from the snapshot it was last
// given, and sends each new snapshot's message to every open stream. Nothing a request sends
// changes anything; no path is read from disk.
class LiveHttpService : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit LiveHttpService(QObject* parent = nullptr);
    ~LiveHttpService() override;

    // Listens on address and port; false with the reason when it cannot.
    bool open(const QHostAddress& address, quint16 port, QString& error);
    quint16 port() const;
    void publish(std::shared_ptr<const LiveSnapshot> snapshot);
    int streams() const { return static_cast<int>(streams_.size()); }
    int openConnections() const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answer(const QHttpServerRequest& request, QTcpSocket* socket);
    void answerEvents(const QHttpServerRequest& request, QHttpServerResponder& responder);
    void openStream(QHttpServerResponder&& responder);
    // One server-sent event of the current snapshot.
    QByteArray frame(const std::string& message) const;

    LiveTcpServer* tcp_ = nullptr;
    std::shared_ptr<const LiveSnapshot> snapshot_;
    QByteArray page_;
    std::list<QHttpServerResponder> streams_;
};
