#pragma once

// The queues that the system manager runs in every frame.

#include "engine/scene/EngineObject.h"
#include "frame/core/event/CallbackList.h"
#include "frame/core/thread/TaskList.h"

namespace qz {

/// Actions that run in every pass until they are removed. One that throws ends the pass.
class ActionTask final : public ITask {
public:
    /// An action that is already listed is not added again.
    void addAction(Action action);
    void removeAction(const Action& action) { _actionList.Remove(action); }
    int Count() const { return _actionList.Count(); }
    void run() override { _actionList(); }

private:
    CallbackList<> _actionList;
};

/// Runs the actions of Escape, F1 and F2. One accepted key blocks all three for the interval, as does start-up.
class KeyEventTask final : public ITask {
public:
    Action KeyEvent_Esc_Action;
    Action KeyEvent_F1_Action;
    Action KeyEvent_F2_Action;
    /// In real seconds.
    float IntervalTimeKeyEvent = 1;

    void run() override;

private:
    double lastTimeResposeKeyEvent = 0;
};

/// Keeps the frame rate high for a while after start-up and after each touch, and low otherwise.
class AutoFrameTask final : public ITask {
public:
    int HighFPS = 60;
    int LowFPS = 30;
    /// In real seconds.
    float DurationHighFPS = 8;

    /// From now on mouse presses count too, if there is a mouse.
    void SetAutoFrameRate(int lowFPS, int highFPS, float durationHighFPS);
    void run() override;

private:
    double lastTouchTime = 0;
    int lastApplyFPS = 0;
    bool InputMousePresent = false;
};

/// Actions that any thread hands to the main thread, run once in the next pass.
class MainThreadTask final : public ITask {
public:
    void AddTaskInMainThread(Action task);
    /// Takes back the last equal action that is still waiting.
    void RemoveTaskInMainThread(const Action& task);
    /// An action that throws is logged, and the others still run.
    void run() override;

private:
    std::mutex mutex_;
    Event<> TaskInMainThread;
};

/// Expensive main-thread work, spread over frames. A task whose owner is gone is dropped.
class DynamicTask final : public ITask {
public:
    static constexpr int PRIORITY_HIGHEST = 0;
    static constexpr int PRIORITY_NORMAL = 100;
    static constexpr int PRIORITY_LOW = 200;

    /// Lower priorities run first, equal ones in the order of adding.
    void AddTask(Ref<engine::EngineObject> lifeCircleTarget, std::string name, Action job,
                 int priority = PRIORITY_NORMAL);
    void run() override;
    /// Runs one task, and more while 80% of a frame has not passed since the previous pass, which was `elapsedTime`
    /// ago. Tasks added meanwhile wait for the next pass.
    void ExecuteTasks(float elapsedTime);
    void ExecuteOneTask();
    /// The tasks waiting to run.
    int Count() const { return static_cast<int>(taskList.size()); }

private:
    struct Task {
        Ref<engine::EngineObject> vesselObj;
        Action action;
        std::string name;
        int priority;
        std::uint64_t serial;
    };

    /// Runs the most urgent of the tasks numbered below `serialLimit`, and tells whether there was one.
    bool ExecuteFirstBelow(std::uint64_t serialLimit);

    /// The most urgent last.
    std::vector<Task> taskList;
    std::uint64_t nextSerial_ = 0;
    double CurrUpdateTime = 0;
};

}  // namespace qz
