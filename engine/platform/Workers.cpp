/*
 * Runs jobs on a small pool of threads that share one queue, first in, first out. Add wakes one
 * thread, and each thread loops in Work on what Next hands it. An empty Action ends that loop, so
 * an empty job must not be queued.
 */
#include "engine/platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace qz::engine {
namespace {

class Pool {
public:
    Pool() {
        // `hardware_concurrency` may return 0 for unknown, which gives 2 threads; 16 gives 4.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
        while (threads_.size() < count) threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Add(Action job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        jobAdded_.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        while (const Action job = Next(stop)) job();
    }

    Action Next(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); });
        // Stopping wins over waiting jobs, which are then dropped without being run.
        if (stop.stop_requested()) return nullptr;
        Action job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Action> jobs_;
    // Declared last and so destroyed first: the threads are stopped and joined while the queue and
    // mutex still exist.
    std::vector<std::jthread> threads_;
};

}  // namespace

void Workers::Enqueue(Action job) {
    // Not immortal: the jobs under way must end before the libraries that they call are torn down.
    static Pool pool;
    pool.Add(std::move(job));
}

}  // namespace qz::engine
