/*
 * Runs the action manager, the scheduler and two queues of posted calls from the engine's frame
 * callbacks. All of it works on one static Driven, so every instance of the behaviour shares the
 * same state. A posted call goes into a Cache list, which RunCalls swaps with its emptied partner
 * before it runs what it took.
 */
#include "frame/action/scheduler/QZActionBehaviour.h"

#include "engine/scene/Time.h"
#include "frame/action/scheduler/CCActionManager.h"
#include "frame/action/scheduler/CCScheduler.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

struct ActionItem {
    Ref<engine::EngineObject> target;
    Action action;
};

using CallList = std::vector<ActionItem>;

/// Runs the calls that were posted before it began. Those that are posted meanwhile wait for its next run.
void RunCalls(CallList& cache, CallList& running) {
    // After the swap, an action that posts another call appends to the other list, so the loop
    // below never iterates over a vector that grows.
    running.swap(cache);
    for (const ActionItem& item : running) {
        // A target that was none from the start lets the call through; one that was set and has
        // since been destroyed drops it.
        if (item.target || item.target.IsNone()) engine::Guarded(item.action);
    }
    running.clear();
}

struct Driven {
    std::shared_ptr<CCActionManager> ActionManagerInstance_;
    std::shared_ptr<CCScheduler> SchedulerInstance_;
    CallList NextUpdateActions;
    CallList NextUpdateActionsCache;
    CallList LateUpdateActions;
    CallList LateUpdateActionsCache;
};

Driven& State() {
    static Immortal<Driven> state;
    return *state;
}

template <class T>
const std::shared_ptr<T>& MadeOnce(std::shared_ptr<T>& instance) {
    if (!instance) instance = New<T>();
    return instance;
}

}  // namespace

const std::shared_ptr<CCActionManager>& QZActionBehaviour::GetActionManagerInstance() {
    return MadeOnce(State().ActionManagerInstance_);
}

const std::shared_ptr<CCScheduler>& QZActionBehaviour::GetSchedulerInstance() {
    return MadeOnce(State().SchedulerInstance_);
}

void QZActionBehaviour::AddNextCall(Ref<engine::EngineObject> target, Action action) {
    State().NextUpdateActionsCache.push_back({std::move(target), std::move(action)});
}

void QZActionBehaviour::AddLateCall(Ref<engine::EngineObject> target, Action action) {
    State().LateUpdateActionsCache.push_back({std::move(target), std::move(action)});
}

void QZActionBehaviour::Clear() {
    // Reads the fields and not the getters, which would make a manager or scheduler just to empty
    // it.
    const Driven& state = State();
    if (state.ActionManagerInstance_) state.ActionManagerInstance_->RemoveAllActions();
    if (state.SchedulerInstance_) state.SchedulerInstance_->UnscheduleAll();
}

void QZActionBehaviour::Update() {
    const float dt = engine::Time::DeltaTime();
    GetActionManagerInstance()->Update(dt);
    GetSchedulerInstance()->update(dt);
    // Comes last, so a call that an action or timer posts during this Update still runs in the
    // same frame.
    RunCalls(State().NextUpdateActionsCache, State().NextUpdateActions);
}

void QZActionBehaviour::LateUpdate() {
    RunCalls(State().LateUpdateActionsCache, State().LateUpdateActions);
}

}  // namespace qz
