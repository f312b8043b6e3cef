#include "frame/core/app/SystemTasks.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "frame/core/log/Log.h"

namespace qz {

using engine::Time;

void ActionTask::addAction(Action action) {
    if (action && !_actionList.Contains(action)) _actionList.Add(std::move(action));
}

void MainThreadTask::AddTaskInMainThread(Action task) {
    const std::scoped_lock lock(mutex_);
    TaskInMainThread += std::move(task);
}

void MainThreadTask::RemoveTaskInMainThread(const Action& task) {
    const std::scoped_lock lock(mutex_);
    TaskInMainThread -= task;
}

void MainThreadTask::run() {
    std::unique_lock lock(mutex_);
    const Event<> batch = std::exchange(TaskInMainThread, {});
    lock.unlock();
    batch.ForEach([](const Action& task) {
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error("TaskInMainThread ERROR:" + ExceptionText(error));
        }
    });
}

void DynamicTask::AddTask(Ref<engine::EngineObject> lifeCircleTarget, std::string name, Action job, int priority) {
    const auto place = std::ranges::lower_bound(taskList, priority, std::greater(), &Task::priority);
    taskList.insert(place, {std::move(lifeCircleTarget), std::move(job), std::move(name), priority, nextSerial_++});
}

void DynamicTask::run() {
    if (!taskList.empty()) ExecuteTasks(static_cast<float>(Time::Real() - CurrUpdateTime));
    CurrUpdateTime = Time::Real();
}

void DynamicTask::ExecuteTasks(float elapsedTime) {
    const int targetRate = engine::Application::Get().targetFrameRate;
    const int rate = targetRate >= 1 && targetRate <= 60 ? targetRate : 60;
    const double deadline = Time::Real() - elapsedTime + 0.8 / rate;
    const std::uint64_t serialLimit = nextSerial_;
    while (ExecuteFirstBelow(serialLimit) && Time::Real() < deadline) {
    }
}

void DynamicTask::ExecuteOneTask() {
    ExecuteFirstBelow(nextSerial_);
}

bool DynamicTask::ExecuteFirstBelow(std::uint64_t serialLimit) {
    const auto found =
        std::find_if(taskList.rbegin(), taskList.rend(), [&](const Task& task) { return task.serial < serialLimit; });
    if (found == taskList.rend()) return false;
    const Task task = std::move(*found);
    taskList.erase(std::next(found).base());
    if (task.vesselObj && task.action) task.action();
    return true;
}

}  // namespace qz
