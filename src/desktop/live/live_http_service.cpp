#include "desktop/live/live_http_service.h"

#include <QHttpServerRequest>
#include <QTcpSocket>
#include <QUrlQuery>

#include "desktop/live/live_limits.h"
#include "desktop/live/live_page.h"
#include "desktop/live/live_tcp_server.h"

namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr const char* kPagePath = "/";
constexpr const char* kIndexPath = "/index.html";
constexpr const char* kGamePath = "/api/v1/game";
constexpr const char* kEventsPath = "/api/v1/events";
constexpr const char* kStreamPath = "/api/v1/stream";
constexpr const char* kAfter = "after";

const QByteArray kJson = QByteArrayLiteral("application/json; charset=utf-8");
const QByteArray kHtml = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray kText = QByteArrayLiteral("text/plain; charset=utf-8");

// Every answer says what it is and is never cached, framed or sniffed into something else.
void reply(QHttpServerResponder& responder, const QByteArray& body, const QByteArray& type,
           Status status = Status::Ok) {
    responder.write(body,
                    {{"Content-Type", type},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"X-Frame-Options", "DENY"},
                     {"Access-Control-Allow-Origin", "*"},
                     {"Content-Security-Policy",
                      "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                      "connect-src 'self'; img-src 'self' data:"}},
                    status);
}

void fail(QHttpServerResponder& responder, Status status, const char* why) {
    reply(responder, QByteArray(why) + '\n', kText, status);
}

QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LiveHttpService::LiveHttpService(QObject* parent)
    : QAbstractHttpServer(parent),
      snapshot_(LiveSnapshot::none()),
      page_(live_page::html(live_page::Source::Server)) {}

LiveHttpService::~LiveHttpService() = default;

bool LiveHttpService::open(const QHostAddress& address, quint16 port, QString& error) {
    tcp_ = new LiveTcpServer(this);
    if (!tcp_->listen(address, port)) {
        error = tcp_->errorString();
        delete tcp_;
        tcp_ = nullptr;
        return false;
    }
    bind(tcp_);
    return true;
}

quint16 LiveHttpService::port() const {
    return tcp_ != nullptr ? tcp_->serverPort() : 0;
}

int LiveHttpService::openConnections() const {
    return tcp_ != nullptr ? tcp_->openConnections() : 0;
}

void LiveHttpService::publish(std::shared_ptr<const LiveSnapshot> snapshot) {
    snapshot_ = std::move(snapshot);
    const QByteArray message = frame(snapshot_->message);
    for (auto it = streams_.begin(); it != streams_.end();) {
        QTcpSocket* socket = it->socket();
        if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState ||
            socket->bytesToWrite() > live_limits::kMaxPendingBytes) {
            if (socket != nullptr) {
                socket->abort();
            }
            it = streams_.erase(it);
            continue;
        }
        it->writeBody(message);
        ++it;
    }
}

bool LiveHttpService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    LiveTcpServer::requestRead(socket);
    answer(request, socket);
    return true;
}

void LiveHttpService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    fail(responder, Status::NotFound, "Not found");
}

void LiveHttpService::answer(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write(QByteArrayLiteral("Only GET\n"),
                        {{"Content-Type", kText}, {"Allow", "GET"}}, Status::MethodNotAllowed);
        return;
    }
    if (request.headers().size() > live_limits::kMaxHeaders) {
        fail(responder, Status::RequestHeaderFieldsTooLarge, "Too many headers");
        return;
    }
    if (!request.body().isEmpty()) {
        fail(responder, Status::PayloadTooLarge, "A GET takes no body");
        return;
    }
    const QString path = request.url().path();
    if (path == QLatin1String(kPagePath) || path == QLatin1String(kIndexPath)) {
        reply(responder, page_, kHtml);
    } else if (path == QLatin1String(kGamePath)) {
        reply(responder, bytes(snapshot_->game), kJson);
    } else if (path == QLatin1String(kEventsPath)) {
        answerEvents(request, responder);
    } else if (path == QLatin1String(kStreamPath)) {
        openStream(std::move(responder));
    } else {
        fail(responder, Status::NotFound, "Not found");
    }
}

void LiveHttpService::answerEvents(const QHttpServerRequest& request,
                                   QHttpServerResponder& responder) {
    const QUrlQuery query = request.query();
    int after = 0;
    if (query.hasQueryItem(QLatin1String(kAfter))) {
        bool number = false;
        after = query.queryItemValue(QLatin1String(kAfter)).toInt(&number);
        if (!number || after < 0) {
            fail(responder, Status::BadRequest, "after takes an order, 0 or more");
            return;
        }
    }
    reply(responder, bytes(snapshot_->eventsAfter(after)), kJson);
}

void LiveHttpService::openStream(QHttpServerResponder&& responder) {
    responder.writeStatusLine(Status::Ok);
    responder.writeHeaders({{"Content-Type", "text/event-stream; charset=utf-8"},
                            {"Cache-Control", "no-store"},
                            {"X-Content-Type-Options", "nosniff"},
                            {"Access-Control-Allow-Origin", "*"},
                            {"Connection", "keep-alive"}});
    // Sent at once: a reconnecting page starts again from the whole game.
    responder.writeBody("retry: 1000\n\n");
    responder.writeBody(frame(snapshot_->fullMessage));
    streams_.push_back(std::move(responder));
}

QByteArray LiveHttpService::frame(const std::string& message) const {
    return "id: " + QByteArray::number(snapshot_->version) +
           "\nevent: game\ndata: " + bytes(message) + "\n\n";
}
