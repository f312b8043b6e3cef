/*
 * Runs work on a detached thread and lets other threads signal it. start() holds its caller until
 * the new thread has published its id and applied its priority; ThreadProc then does the work and
 * marks the object inactive. An abort is cooperative: its flag is read before the action and
 * before each task.
 */
#include "frame/core/thread/ProxyThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace qz {

void ProxyThread::setPriority(ThreadPriority priority) {
    threadPriority = static_cast<int>(priority);
    ApplyPriority();
}

void ProxyThread::ApplyPriority() const {
    constexpr int kNicenessPerStep = 5;
    // Before the thread has an id the priority is only stored, and the new thread applies it
    // itself.
    if (!isActive || ThreadID == 0 || threadPriority < 0) return;
    // Lower niceness means higher priority: Highest gives (2 - 4) * 5 = -10, Lowest gives 10.
    setpriority(PRIO_PROCESS, ThreadID, (static_cast<int>(ThreadPriority::Normal) - threadPriority) * kNicenessPerStep);
}

void ProxyThread::start() {
    // The exchange lets just one of several concurrent callers start a thread.
    if (isActive.exchange(true)) return;
    std::promise<void> started;
    const std::future<void> hasId = started.get_future();
    std::thread([self = Shared(this), started = std::move(started)]() mutable {
        self->ThreadID = gettid();
        self->ApplyPriority();
        started.set_value();
        ThreadProc(self);
    }).detach();
    hasId.wait();
}

void ProxyThread::ThreadProc(const std::shared_ptr<ProxyThread>& obj) {
    RunOnWorker([&obj] {
        // Taken, so that an action which refers to its thread does not keep it for good.
        const Action action = std::exchange(obj->runAction, nullptr);
        obj->run();
        if (action && !obj->aborted_) action();
    });
    while (!obj->aborted_ && obj->taskList.execute()) {
    }
    obj->stop();
}

void ProxyThread::abort() {
    if (!isActive.exchange(false)) return;
    // Set before notify(), so that the woken thread sees it.
    aborted_ = true;
    notify();
}

void ProxyThread::stop() {
    isActive = false;
}

void ProxyThread::wait() {
    std::unique_lock lock(signalMutex_);
    // The flag filters spurious wake-ups; several notifications before a wait count as one.
    signalEvent.wait(lock, [this] { return std::exchange(signalled_, false); });
}

void ProxyThread::wait(int millisecondsTimeout) {
    if (millisecondsTimeout < 0) return wait();
    std::unique_lock lock(signalMutex_);
    signalEvent.wait_for(lock, std::chrono::milliseconds(millisecondsTimeout),
                         [this] { return std::exchange(signalled_, false); });
}

void ProxyThread::notify() {
    const std::scoped_lock lock(signalMutex_);
    signalled_ = true;
    signalEvent.notify_one();
}

}  // namespace qz
