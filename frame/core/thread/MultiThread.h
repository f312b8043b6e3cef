#pragma once

#include "frame/core/thread/ProxyThread.h"

namespace qz {

/// A pool of workers that drain one task list. The workers keep the pool alive.
class MultiThread : public Object {
    QZ_TYPE(MultiThread, Object, "QZFrame.MultiThread")

public:
    /// Receives the number of finished tasks and of all tasks, on a worker's thread.
    using CountCallback = Delegate<void(int finished, int all)>;

    /// Makes each worker leave before its next task. The end is still reported.
    std::atomic<bool> Stop = false;

    void addTask(std::shared_ptr<ITask> task) { taskInPool.add(std::move(task)); }
    void addTask(Action task);
    TaskList& getTaskList() { return taskInPool; }

    /// Starts that many workers, or 3 for a count of 0 or less. Progress is reported before every attempt to take a
    /// task, and the end once, by the last worker to leave.
    void start(int MAX_THREAD_COUNT, CountCallback funcNotifyProgress = nullptr, CountCallback funcNotifyEnd = nullptr,
               int priority = -1);

private:
    class ActionTask;

    void Report(const CountCallback& callback);

    TaskList taskInPool;
};

}  // namespace qz
