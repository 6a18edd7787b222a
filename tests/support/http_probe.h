#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTcpSocket>
#include <QThread>
#include <memory>

// A loopback client for the live page's tests and figures: sends raw request bytes and reads
// the answer, or keeps a change stream open and splits it into its messages.
namespace http_probe {

constexpr int kWaitMs = 5000;

struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
};

inline Answer parse(const QByteArray& raw) {
    Answer a;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    a.head = end < 0 ? raw : raw.left(end);
    a.body = end < 0 ? QByteArray() : raw.mid(end + 4);
    const QList<QByteArray> status = a.head.left(a.head.indexOf("\r\n")).split(' ');
    a.status = status.size() > 1 ? status[1].toInt() : 0;
    return a;
}

// Whether raw holds a whole answer: its head and as much body as its Content-Length says.
inline bool complete(const QByteArray& raw) {
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0) {
        return false;
    }
    const QByteArray head = raw.left(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0) {
        return false;
    }
    const qsizetype lineEnd = head.indexOf("\r\n", at);
    const qsizetype valueAt = at + static_cast<qsizetype>(sizeof "content-length:") - 1;
    const qsizetype length =
        head.mid(valueAt, lineEnd < 0 ? -1 : lineEnd - valueAt).trimmed().toLongLong();
    return raw.size() - end - 4 >= length;
}

// Sends request and reads until the answer is whole, the server closes the connection or
// kWaitMs pass.
inline Answer send(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(kWaitMs)) {
        return {};
    }
    socket.write(request);
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        if (socket.waitForReadyRead(100)) {
            raw += socket.readAll();
            if (complete(raw)) {
                break;
            }
        } else if (socket.state() != QAbstractSocket::ConnectedState) {
            break;
        }
    }
    raw += socket.readAll();
    return parse(raw);
}

inline Answer get(quint16 port, const QByteArray& path) {
    return send(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// One open change stream; messages() gives the data of every "game" event read so far.
class Stream {
public:
    explicit Stream(quint16 port) {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (socket_.waitForConnected(kWaitMs)) {
            socket_.write("GET /api/v1/stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        }
    }
    // Reads until count messages arrived or kWaitMs pass; returns whether they did.
    bool waitFor(int count) {
        QElapsedTimer clock;
        clock.start();
        while (messages_.size() < count && clock.elapsed() < kWaitMs) {
            if (!socket_.waitForReadyRead(100) && socket_.bytesAvailable() == 0) {
                continue;
            }
            take();
        }
        take();
        return messages_.size() >= count;
    }
    void take() {
        buffer_ += socket_.readAll();
        for (qsizetype end = buffer_.indexOf("\n\n"); end >= 0; end = buffer_.indexOf("\n\n")) {
            const QByteArray frame = buffer_.left(end);
            buffer_.remove(0, end + 2);
            for (const QByteArray& line : frame.split('\n')) {
                if (line.startsWith("data: ")) {
                    messages_.append(line.mid(6));
                }
            }
        }
    }
    const QList<QByteArray>& messages() const { return messages_; }
    QTcpSocket& socket() { return socket_; }

private:
    QTcpSocket socket_;
    QByteArray buffer_;
    QList<QByteArray> messages_;
};

}  // namespace http_probe
