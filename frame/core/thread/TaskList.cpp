/*
 * Queues tasks under one mutex, together with counts of the running and finished ones. execute()
 * moves a task from pending to running to finished, and changes both sides of each step under the
 * lock, so getAllCount() neither loses nor doubles it.
 */
#include "frame/core/thread/TaskList.h"

#include <algorithm>

#include "frame/core/log/Log.h"
#include "runtime/Numeric.h"

namespace qz {

void TaskList::add(std::shared_ptr<ITask> task) {
    const std::scoped_lock lock(mutex_);
    // Null tasks are dropped here, so execute() can call run() without a test.
    if (task) taskVector.push_back(std::move(task));
}

void TaskList::remove(const std::shared_ptr<ITask>& task) {
    const std::scoped_lock lock(mutex_);
    // Removes the first match only, and only while it is pending; a task already taken runs on.
    if (const auto found = std::ranges::find(taskVector, task); found != taskVector.end()) taskVector.erase(found);
}

void TaskList::clear() {
    // Declared first, so that the tasks' destructors run after the lock is released.
    std::deque<std::shared_ptr<ITask>> dropped;
    const std::scoped_lock lock(mutex_);
    dropped.swap(taskVector);
}

bool TaskList::execute() {
    std::unique_lock lock(mutex_);
    if (taskVector.empty()) return false;
    std::shared_ptr<ITask> task = std::move(taskVector.front());
    taskVector.pop_front();
    ++runningTask_Count;

    // Unlocked while the task runs, so that other workers can take tasks and the task itself can
    // use this list.
    lock.unlock();
    RunOnWorker([&task] { task->run(); });
    // The destructor may run here, so it too must come before locking again.
    task.reset();
    lock.lock();

    --runningTask_Count;
    ++finishTask_Count;
    return true;
}

int TaskList::count() const {
    const std::scoped_lock lock(mutex_);
    return CountOf(taskVector);
}

int TaskList::getRunningTaskCount() const {
    const std::scoped_lock lock(mutex_);
    return runningTask_Count;
}

int TaskList::getFinishCount() const {
    const std::scoped_lock lock(mutex_);
    return finishTask_Count;
}

int TaskList::getAllCount() const {
    const std::scoped_lock lock(mutex_);
    // With 5 pending, 2 running and 3 finished the sum is 10; removed or cleared tasks drop out of
    // it.
    return CountOf(taskVector) + runningTask_Count + finishTask_Count;
}

void RunOnWorker(const Action& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("A worker's task failed: " + ExceptionText(error));
    } catch (...) {
        // Whatever it was, it must not end the process.
        Log::Error("A worker's task failed with something that is no exception");
    }
}

}  // namespace qz
