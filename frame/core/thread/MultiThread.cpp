/*
 * Starts ProxyThreads that share one closure, which drains taskInPool and holds both the pool and
 * a countdown of workers.
 */
#include "frame/core/thread/MultiThread.h"

namespace qz {

class MultiThread::ActionTask final : public ITask {
public:
    explicit ActionTask(Action action) : action_(std::move(action)) {}
    void run() override { action_(); }

private:
    Action action_;
};

void MultiThread::addTask(Action task) {
    taskInPool.add(std::make_shared<ActionTask>(std::move(task)));
}

void MultiThread::start(int MAX_THREAD_COUNT, CountCallback funcNotifyProgress, CountCallback funcNotifyEnd,
                        int priority) {
    const int workerCount = MAX_THREAD_COUNT > 0 ? MAX_THREAD_COUNT : 3;
    // Holds the full count before any worker starts, so a quick one cannot reach zero early.
    const auto working = std::make_shared<std::atomic<int>>(workerCount);
    const Action work = [=, self = Shared(this)] {
        // Each worker reports once more than it runs tasks: 3 workers and 5 tasks give 8 reports.
        do {
            self->Report(funcNotifyProgress);
        } while (!self->Stop && self->taskInPool.execute());
        if (--*working == 0) self->Report(funcNotifyEnd);
    };
    for (int i = 0; i < workerCount; ++i) {
        const auto worker = New<ProxyThread>();
        if (priority >= 0) worker->setPriority(static_cast<ThreadPriority>(priority));
        worker->runAction = work;
        worker->start();
    }
}

void MultiThread::Report(const CountCallback& callback) {
    // A throwing callback is caught here, so the worker still reaches its countdown.
    if (callback) RunOnWorker([&] { callback(taskInPool.getFinishCount(), taskInPool.getAllCount()); });
}

}  // namespace qz
