#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qz {

/// How many threads a job that is split over the cores uses at most: a phone has eight, and the main thread keeps
/// one to itself where it can.
inline int WorkerCount() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 8);
}

/// Calls `job(i)` for every i below `count` on up to `workers` threads, the calling one among them, and returns when
/// all calls have. Indices are handed out in order. Once a call has thrown no further index is handed out; the calls
/// under way end, and what the lowest of the failed indices threw is rethrown.
template <class Job>
void RunInParallel(int workers, std::size_t count, Job&& job) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> hasFailed = false;
    std::mutex mutex;
    std::size_t failedIndex = count;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i; !hasFailed.load(std::memory_order_relaxed) && (i = next++) < count;) {
            try {
                job(i);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                if (i < failedIndex) {
                    failedIndex = i;
                    failure = std::current_exception();
                }
                hasFailed = true;
            }
        }
    };
    const std::size_t threads = std::min<std::size_t>(std::max(workers, 1), count);
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    helpers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace qz
