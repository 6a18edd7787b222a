#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "core/stats/read_pipeline.h"
#include "core/stats/read_workers.h"

// Reads many game files on a few threads and hands what each gave to the calling thread in
// the order the files were selected: the figures come out exactly as reading them one after
// another gives them, but the reading (opening, decoding) of a season's games runs side by
// side instead of before every game's counting.
namespace in_order_reads {

// Items a thread reads at a time: handing each game over on its own would cost more in
// waking threads than reading it does.
constexpr std::size_t kChunk = 16;
// Chunks kept ready ahead of the caller, per thread: enough to keep every thread busy while
// the caller counts, few enough that a season's games are never all in memory.
constexpr std::size_t kSlotsPerThread = 2;

// The threads that read count items: none beside the caller for a handful of games, whose
// reading would not pay for starting them.
unsigned threadsFor(std::size_t count);

// Runs read(i) for every i below count, on threadsFor(count) threads, and use(i, result) on
// the calling thread for i = 0, 1, 2, ... in turn. read must be safe to run on several
// threads at once. An exception from read is thrown from here, as use would meet it; an
// exception from use stops the reading.
template <typename Result, typename Read, typename Use>
void run(std::size_t count, Read read, Use use) {
    const unsigned threads = threadsFor(count);
    if (threads > 0) {
        // A chunk keeps the results read before a failure, which is thrown after them.
        struct Chunk {
            std::vector<Result> results;
            std::exception_ptr error;
        };
        auto readChunk = [&](std::size_t chunk) noexcept {
            Chunk done;
            const std::size_t end = std::min(count, (chunk + 1) * kChunk);
            try {
                done.results.reserve(end - chunk * kChunk);
                for (std::size_t i = chunk * kChunk; i < end; ++i) {
                    done.results.push_back(read(i));
                }
            } catch (...) {
                done.error = std::current_exception();
            }
            return done;
        };
        using Pipeline = ReadPipeline<Chunk, decltype(readChunk)>;
        const std::size_t chunks = (count + kChunk - 1) / kChunk;
        Pipeline pipeline(chunks, threads * kSlotsPerThread, readChunk);
        ReadWorkers<Pipeline> workers(pipeline);
        if (workers.start(threads)) {
            for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                Chunk done = pipeline.next(chunk);
                std::size_t i = chunk * kChunk;
                for (Result& result : done.results) {
                    use(i++, std::move(result));
                }
                if (done.error) {
                    std::rethrow_exception(done.error);
                }
            }
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        use(i, read(i));
    }
}

}  // namespace in_order_reads
