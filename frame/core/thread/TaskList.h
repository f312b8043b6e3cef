#pragma once

#include <deque>
#include <mutex>

#include "runtime/Delegate.h"

namespace qz {

class ITask {
public:
    virtual ~ITask() = default;
    virtual void run() = 0;
};

/// A first-in first-out list of tasks that any number of threads fill and drain.
class TaskList {
public:
    void add(std::shared_ptr<ITask> task);
    void remove(const std::shared_ptr<ITask>& task);
    /// Drops the pending tasks; the running and finished counts stay.
    void clear();
    /// Runs the oldest task, and tells whether there was one. A task that throws is logged and counts as finished,
    /// so no count means success.
    bool execute();

    /// Pending tasks.
    int count() const;
    int getRunningTaskCount() const;
    int getFinishCount() const;
    int getAllCount() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::shared_ptr<ITask>> taskVector;
    int runningTask_Count = 0;
    int finishTask_Count = 0;
};

/// Runs a worker's callback and logs what leaves it, which would otherwise end the process.
void RunOnWorker(const Action& work);

}  // namespace qz
