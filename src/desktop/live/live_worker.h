#pragma once

#include <QObject>
#include <QThread>

// The live page's server and folder each keep one worker on a thread of their own.
namespace live_worker {

// Deletes the worker on its thread, then stops the thread and waits for it; worker becomes
// null. The thread finishes the deletes it was handed before it ends.
template <typename Worker>
void end(Worker*& worker, QThread& thread) {
    if (worker != nullptr) {
        QMetaObject::invokeMethod(worker, &QObject::deleteLater);
        worker = nullptr;
    }
    if (thread.isRunning()) {
        thread.quit();
        thread.wait();
    }
}

}  // namespace live_worker
