#include "desktop/live/live_server.h"

#include "desktop/live/live_http_service.h"
#include "desktop/live/live_worker.h"

LiveServer::LiveServer(QObject* parent) : QObject(parent), latest_(LiveSnapshot::none()) {
    thread_.setObjectName(QStringLiteral("live page"));
}

LiveServer::~LiveServer() {
    stop();
}

bool LiveServer::start(const QHostAddress& address, quint16 port, QString& error) {
    stop();
    thread_.start();
    LiveHttpService* service = new LiveHttpService;
    service->moveToThread(&thread_);
    bool opened = false;
    QMetaObject::invokeMethod(
        service,
        [&, service] {
            opened = service->open(address, port, error);
            if (opened) {
                service->publish(latest_);
                port_ = service->port();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!opened) {
        live_worker::end(service, thread_);
        return false;
    }
    service_ = service;
    address_ = address;
    return true;
}

void LiveServer::stop() {
    live_worker::end(service_, thread_);
    port_ = 0;
}

void LiveServer::publish(std::shared_ptr<const LiveSnapshot> snapshot) {
    latest_ = snapshot;
    if (service_ != nullptr) {
        QMetaObject::invokeMethod(
            service_, [service = service_, snapshot] { service->publish(snapshot); },
            Qt::QueuedConnection);
    }
}

int LiveServer::ask(int (LiveHttpService::*figure)() const) {
    int value = 0;
    if (service_ != nullptr) {
        QMetaObject::invokeMethod(
            service_, [&, service = service_] { value = (service->*figure)(); },
            Qt::BlockingQueuedConnection);
    }
    return value;
}

int LiveServer::openStreams() {
    return ask(&LiveHttpService::streams);
}

int LiveServer::openConnections() {
    return ask(&LiveHttpService::openConnections);
}
