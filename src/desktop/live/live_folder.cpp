#include "desktop/live/live_folder.h"

#include <QDir>

#include "desktop/live/live_folder_writer.h"
#include "desktop/live/live_worker.h"

LiveFolder::LiveFolder(QObject* parent) : QObject(parent), latest_(LiveSnapshot::none()) {
    thread_.setObjectName(QStringLiteral("live folder"));
}

LiveFolder::~LiveFolder() {
    stop();
}

bool LiveFolder::start(const QString& folder, QString& error) {
    stop();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("The folder cannot be made.");
        return false;
    }
    auto writer = std::make_unique<LiveFolderWriter>(QDir(folder).absolutePath());
    if (!writer->writePage(error)) {
        return false;
    }
    writer_ = writer.release();
    writer_->moveToThread(&thread_);
    folder_ = QDir(folder).absolutePath();
    thread_.start();
    publish(latest_);
    return true;
}

void LiveFolder::stop() {
    live_worker::end(writer_, thread_);
}

void LiveFolder::publish(std::shared_ptr<const LiveSnapshot> snapshot) {
    latest_ = snapshot;
    if (writer_ != nullptr) {
        writer_->hand(std::move(snapshot));
        QMetaObject::invokeMethod(writer_, &LiveFolderWriter::writeNewest, Qt::QueuedConnection);
    }
}

void LiveFolder::flush() {
    if (writer_ != nullptr) {
        QMetaObject::invokeMethod(writer_, &LiveFolderWriter::writeNewest,
                                  Qt::BlockingQueuedConnection);
    }
}
