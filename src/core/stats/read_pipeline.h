#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

// What the threads of in_order_reads::run share: items taken in order by the workers, their
// results kept in a ring of slots until the caller takes them in the same order. A worker
// takes an item only while its slot is free, so at most the ring's size are held at once.
// Every member is guarded by mutex_.
template <typename Result, typename Read>
class ReadPipeline {
public:
    ReadPipeline(std::size_t count, std::size_t window, Read& read)
        : count_(count), slots_(window), read_(read) {}
    ReadPipeline(const ReadPipeline&) = delete;
    ReadPipeline& operator=(const ReadPipeline&) = delete;

    // A worker's loop: takes the next item while its slot is free, reads it, marks it ready.
    // read gives its failures in its result (in_order_reads' chunks carry them), so nothing
    // is thrown across the threads.
    void work() {
        for (std::size_t i = 0; take(i);) {
            Result result = read_(i);
            {
                std::lock_guard lock(mutex_);
                Slot& slot = slots_[i % slots_.size()];
                slot.result = std::move(result);
                slot.ready = true;
            }
            readyChanged_.notify_one();  // only the caller waits for it
        }
    }

    // The caller's side: waits for item i, frees its slot and gives its result.
    Result next(std::size_t i) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[i % slots_.size()];
        readyChanged_.wait(lock, [&] { return slot.ready; });
        Result result = std::move(*slot.result);
        slot = {};
        ++used_;
        lock.unlock();
        slotFreed_.notify_one();
        return result;
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        slotFreed_.notify_all();
    }

private:
    struct Slot {
        std::optional<Result> result;
        bool ready = false;
    };

    bool take(std::size_t& i) {
        std::unique_lock lock(mutex_);
        slotFreed_.wait(
            lock, [&] { return stopped_ || next_ >= count_ || next_ < used_ + slots_.size(); });
        if (stopped_ || next_ >= count_) {
            return false;
        }
        i = next_++;
        return true;
    }

    const std::size_t count_;
    std::vector<Slot> slots_;
    Read& read_;
    std::mutex mutex_;
    std::condition_variable readyChanged_;
    std::condition_variable slotFreed_;
    std::size_t next_ = 0;  // the next item a worker takes
    std::size_t used_ = 0;  // items handed to the caller; their slots are free
    bool stopped_ = false;
};
