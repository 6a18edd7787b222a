#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// Watches a FIFO while a test reads things: should a reader still wait in open after two
// seconds, opens it for writing, which lets the reader go on, and says so afterwards. So a
// reader that opens a FIFO fails its test instead of hanging it.
class FifoUnblocker {
public:
    explicit FifoUnblocker(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~FifoUnblocker() {
        done_ = true;
        thread_.join();
    }
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

    bool neededToUnblock() const { return unblocked_; }

private:
    static constexpr int kPatienceSteps = 200;
    static constexpr std::chrono::milliseconds kStep{10};

    void run() {
        for (int i = 0; i < kPatienceSteps && !done_; ++i) {
            std::this_thread::sleep_for(kStep);
        }
        while (!done_) {
            // Succeeds only while a reader has the FIFO open or waits to.
            int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                unblocked_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(kStep);
        }
    }

    std::string path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> unblocked_{false};
    std::thread thread_;
};
