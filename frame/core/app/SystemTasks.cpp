/*
 * Runs the small jobs of each frame: listed actions, key presses, the frame rate, work handed to
 * the main thread and work rationed by time. The tasks keep their state between calls of run() and
 * decide there what is due. Only MainThreadTask takes a lock here.
 */
#include "frame/core/app/SystemTasks.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "frame/core/log/Log.h"

namespace qz {

using engine::Input;
using engine::KeyCode;
using engine::Time;

void ActionTask::addAction(Action action) {
    if (action && !_actionList.Contains(action)) _actionList.Add(std::move(action));
}

void KeyEventTask::run() {
    const auto respond = [this](KeyCode key, const Action& action) {
        if (!action || !Input::GetKeyDown(key)) return;
        const double now = Time::Real();
        if (now - lastTimeResposeKeyEvent <= IntervalTimeKeyEvent) return;
        // Stamped before the action runs, so one that throws still starts the interval. A press
        // inside the interval is dropped, not kept for later.
        lastTimeResposeKeyEvent = now;
        action();
    };
    respond(KeyCode::Escape, KeyEvent_Esc_Action);
    respond(KeyCode::F1, KeyEvent_F1_Action);
    respond(KeyCode::F2, KeyEvent_F2_Action);
}

void AutoFrameTask::SetAutoFrameRate(int lowFPS, int highFPS, float durationHighFPS) {
    LowFPS = lowFPS;
    HighFPS = highFPS;
    DurationHighFPS = durationHighFPS;
    InputMousePresent = Input::MousePresent();
}

void AutoFrameTask::run() {
    const bool clicked = InputMousePresent && std::ranges::any_of(std::array{0, 1, 2}, &Input::GetMouseButtonDown);
    if (clicked || Input::TouchCount() > 0) lastTouchTime = Time::Real();
    // With the defaults, a touch at second 10 gives 60 until second 18, when 8 > 8 fails and the
    // rate drops to 30.
    const int rate = DurationHighFPS > Time::Real() - lastTouchTime ? HighFPS : LowFPS;
    if (std::exchange(lastApplyFPS, rate) != rate) engine::Application::Get().targetFrameRate = rate;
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
    // Taken under the lock but run without it, so a task may add others without a deadlock. Those
    // wait for the next pass, and removal no longer reaches this batch.
    const Event<> batch = std::exchange(TaskInMainThread, {});
    lock.unlock();
    batch.ForEach([](const Action& task) {
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error("TaskInMainThread ERROR:" + ExceptionText(error));
        } catch (...) {
            // Whatever was thrown, the rest of the batch still runs.
            Log::Error("TaskInMainThread ERROR:Unknown exception");
        }
    });
}

void DynamicTask::AddTask(Ref<engine::EngineObject> lifeCircleTarget, std::string name, Action job, int priority) {
    // The list runs from its back, so a new task goes in front of its equals: adding 100 to [200,
    // 100, 0] gives [200, new 100, old 100, 0].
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
    // At rate 60 the budget is 0.8 / 60, about 13.3 ms; with 5 ms elapsed, 8.3 ms remain.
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
    // Moved out and erased before it runs, because the action may add tasks and so shift the
    // vector.
    const Task task = std::move(*found);
    taskList.erase(std::next(found).base());
    if (task.vesselObj && task.action) task.action();
    return true;
}

}  // namespace qz
