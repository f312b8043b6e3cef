/*
 * Offers timers and next-frame calls for game objects. Each timer goes through schedule, which
 * puts the selector on the object's node and returns a handle that unschedule can use later. The
 * next-frame and late calls bypass the node and go to the queues of QZActionBehaviour, so clear
 * does not withdraw them.
 */
#include "frame/action/scheduler/QZScheduler.h"

#include "frame/action/node/GObjectUtils.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"

namespace qz {

using engine::GameObject;

namespace {

/// A selector that equals no other, so the same action can be scheduled any number of times.
CCSelector IgnoringElapsed(const Action& func) {
    // The action is captured by copy, because the timer can run long after the caller's reference
    // is gone.
    return [func](float) { func(); };
}

}  // namespace

QZScheduler::Handle QZScheduler::delay(const Ref<GameObject>& obj, float delay, const CCSelector& func) {
    return schedule(obj, delay, 0, 0, func);
}

QZScheduler::Handle QZScheduler::delay(const Ref<GameObject>& obj, float delay, const Action& func) {
    return QZScheduler::delay(obj, delay, IgnoringElapsed(func));
}

QZScheduler::Handle QZScheduler::timer(const Ref<GameObject>& obj, float interval, const CCSelector& func) {
    return schedule(obj, 0, interval, CCScheduler::kCCRepeatForever, func);
}

QZScheduler::Handle QZScheduler::timer(const Ref<GameObject>& obj, float interval, const Action& func) {
    return timer(obj, interval, IgnoringElapsed(func));
}

QZScheduler::Handle QZScheduler::schedule(const Ref<GameObject>& obj, float delay, float interval, std::uint32_t repeat,
                                          const CCSelector& func) {
    const auto node = GObjectUtils::getNode(obj ? obj : SystemManager::getInstance()->GetGameObject());
    auto handle = New<QZSchedulerData>();
    handle->node = node;
    // Keeps what Schedule returns and not func, since that result tells whether this call really
    // added a timer.
    handle->selector = node->Schedule(func, interval, repeat, delay);
    return handle;
}

void QZScheduler::unschedule(const Handle& selectorObj) {
    if (!selectorObj) return;
    // The handle is emptied before the node is asked to unschedule, so a second call with the same
    // handle finds no node and does nothing.
    if (const auto node = std::exchange(selectorObj->node, nullptr).Lock()) node->Unschedule(selectorObj->selector);
}

void QZScheduler::clear(const Ref<GameObject>& obj) {
    if (!obj) return Log::Warn("QZScheduler.clear obj is null");
    // Looks the node up without making one, so clearing an object that has none leaves it as it
    // was.
    const auto node = GObjectUtils::getNodeNoCreate(obj);
    if (!node) return;
    node->Cleanup();
    GObjectUtils::clearObj(obj);
}

void QZScheduler::nextFrame(const Ref<GameObject>& obj, Action func) {
    QZActionBehaviour::AddNextCall(obj, std::move(func));
}

void QZScheduler::LateFrame(const Ref<GameObject>& obj, Action func) {
    QZActionBehaviour::AddLateCall(obj, std::move(func));
}

}  // namespace qz
