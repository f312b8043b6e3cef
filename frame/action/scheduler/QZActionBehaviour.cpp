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

/// Calls that are posted while it runs wait for its next run.
class CallQueue {
public:
    void Post(ActionItem item) { posted_.push_back(std::move(item)); }

    void Run() {
        running_.swap(posted_);
        for (const ActionItem& item : running_) {
            if (item.target || item.target.IsNone()) engine::Guarded(item.action);
        }
        running_.clear();
    }

private:
    std::vector<ActionItem> posted_;
    std::vector<ActionItem> running_;
};

struct Driven {
    std::shared_ptr<CCActionManager> actionManager;
    std::shared_ptr<CCScheduler> scheduler;
    CallQueue nextCalls;
    CallQueue lateCalls;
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
    return MadeOnce(State().actionManager);
}

const std::shared_ptr<CCScheduler>& QZActionBehaviour::GetSchedulerInstance() {
    return MadeOnce(State().scheduler);
}

void QZActionBehaviour::AddNextCall(Ref<engine::EngineObject> target, Action action) {
    State().nextCalls.Post({std::move(target), std::move(action)});
}

void QZActionBehaviour::AddLateCall(Ref<engine::EngineObject> target, Action action) {
    State().lateCalls.Post({std::move(target), std::move(action)});
}

void QZActionBehaviour::Clear() {
    if (State().actionManager) State().actionManager->RemoveAllActions();
    if (State().scheduler) State().scheduler->UnscheduleAll();
}

void QZActionBehaviour::Update() {
    const float dt = engine::Time::DeltaTime();
    GetActionManagerInstance()->Update(dt);
    GetSchedulerInstance()->update(dt);
    State().nextCalls.Run();
}

void QZActionBehaviour::LateUpdate() {
    State().lateCalls.Run();
}

}  // namespace qz
