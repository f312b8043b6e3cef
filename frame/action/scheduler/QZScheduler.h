#pragma once

#include "frame/action/node/CCNode.h"
#include "frame/action/scheduler/CCScheduler.h"

namespace qz {

/// The handle with which a timer is cancelled. Dropping it leaves the timer running.
class QZSchedulerData : public Object {
    QZ_TYPE(QZSchedulerData, Object, "QZAction.QZSchedulerData")

public:
    /// None once cancelled.
    Ref<CCNode> node;
    /// None when the node already had this callback, whose timer the handle then does not cancel.
    CCSelector selector;
};

/// Delays, repeats and next-frame calls, in scaled seconds. A timer ends with its object; without a live object it
/// belongs to the system manager's. Its clock starts in the first frame after the call. Main thread only.
class QZScheduler {
public:
    using Handle = std::shared_ptr<QZSchedulerData>;

    /// Runs once, and never inside the call.
    static Handle delay(const Ref<engine::GameObject>& obj, float delay, const CCSelector& func);
    static Handle delay(const Ref<engine::GameObject>& obj, float delay, const Action& func);
    /// Runs inside the call, and then every interval until cancelled.
    static Handle timer(const Ref<engine::GameObject>& obj, float interval, const CCSelector& func);
    static Handle timer(const Ref<engine::GameObject>& obj, float interval, const Action& func);
    /// Runs after the delay and then `repeat` more times; see CCScheduler::ScheduleSelector.
    static Handle schedule(const Ref<engine::GameObject>& obj, float delay, float interval, std::uint32_t repeat,
                           const CCSelector& func);

    /// Ignores a handle that is none or has been used.
    static void unschedule(const Handle& selectorObj);
    /// Ends the timers and actions of the object's shared node, and forgets the node.
    static void clear(const Ref<engine::GameObject>& obj);

    /// Skipped when the object has been destroyed by then.
    static void nextFrame(const Ref<engine::GameObject>& obj, Action func);
    static void LateFrame(const Ref<engine::GameObject>& obj, Action func);
};

}  // namespace qz
