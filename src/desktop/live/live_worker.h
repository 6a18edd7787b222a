#pragma once

#include <QObject>
#include <QThread>

// The live page's server and folder each keep one worker on a thread of their own.
namespace live_worker {

// Deletes the worker on its thread and waits for that, then stops the thread; worker becomes
// null. A deleteLater would be lost when the thread's loop ends before it gets to it.
template <typename Worker>
void end(Worker*& worker, QThread& thread) {
    if (worker != nullptr && thread.isRunning()) {
        QMetaObject::invokeMethod(
            worker, [doomed = worker] { delete doomed; }, Qt::BlockingQueuedConnection);
    }
    worker = nullptr;
    if (thread.isRunning()) {
        thread.quit();
        thread.wait();
    }
}

}  // namespace live_worker
