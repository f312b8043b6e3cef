#pragma once

#include <deque>

#include "engine/scene/Script.h"

namespace qz {

/// Runs routines on a component one at a time, in the order in which they were given.
class CoroutineQueue : public Object {
    QZ_TYPE(CoroutineQueue, Object, "QZFrame.CoroutineQueue")

public:
    explicit CoroutineQueue(const Ref<engine::Script>& monoBehaviour);

    /// Starts the routine now, or queues it and asks the running one to Expedite.
    void Run(Routine coroutine);
    /// Stops the running routine and drops the waiting ones.
    void Stop();
    /// Runs one routine and then starts the next, also when the first throws.
    virtual Routine CoroutineRunner(Routine coroutine);

private:
    void StartNext();

    static constexpr unsigned maxActive = 1;
    unsigned numActive = 0;
    std::deque<Routine> queue;
    /// The component's own operations, which hold it weakly and do nothing once it is gone.
    Delegate<engine::RoutineHandle(Routine)> coroutineStarter;
    Delegate<void(const engine::RoutineHandle&)> coroutineStoper;
    /// Weak, because the running wrapper holds the queue.
    std::weak_ptr<engine::RunningRoutine> currentRuner;
    Routine currentCoroutine;
    /// Counts the calls of Stop, which a routine may make on its own queue.
    unsigned stops_ = 0;
};

}  // namespace qz
