#pragma once

#include <system_error>
#include <thread>
#include <vector>

// Stops and joins the workers however the caller's loop ends: they use its locals.
template <typename Pipeline>
class ReadWorkers {
public:
    explicit ReadWorkers(Pipeline& pipeline) : pipeline_(pipeline) {}
    ReadWorkers(const ReadWorkers&) = delete;
    ReadWorkers& operator=(const ReadWorkers&) = delete;
    ~ReadWorkers() {
        pipeline_.stop();
        for (std::thread& t : threads_) {
            t.join();
        }
    }
    // False when not even one thread could be started.
    bool start(unsigned count) {
        try {
            for (unsigned n = 0; n < count; ++n) {
                threads_.emplace_back([this] { pipeline_.work(); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked read more slowly; none means reading here.
        }
        return !threads_.empty();
    }

private:
    Pipeline& pipeline_;
    std::vector<std::thread> threads_;
};
