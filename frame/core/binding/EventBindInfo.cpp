/*
 * Registers one listener with the shared event centre, choosing among three callback forms in a
 * fixed order. Equality covers the name, all three callbacks and the target, while the hash leaves
 * out the target, so equal bindings still hash alike.
 */
#include "frame/core/binding/EventBindInfo.h"

#include "frame/core/event/EventCenter.h"
#include "runtime/text/Format.h"

namespace qz {

void EventBindInfo::SetEnable(bool enable) {
    if (enable == _enable) return;
    // Checked before the flag changes, so a refused binding stays disabled and can be enabled once
    // it has a callback.
    if (enable && !HasCallback()) throw Exception("act和notifyCallback、actWithEventType必须至少有一个不为空！");
    _enable = enable;
    if (!enable) throw NotSupportedException("EventCenter.instance中没有取消单个事件的方法");

    EventCenter& center = EventCenter::instance();
    if (act) return center.listen(eventName, act, Target);
    if (notifyCallback) return center.listen(eventName, notifyCallback, Target);
    // The lambda holds its own copy of the callback, so replacing the field later does not affect
    // the listener.
    center.listen(eventName, [typed = actWithEventType](const EventListArgs& args) { typed(args[0]); }, Target);
}

bool EventBindInfo::operator==(const EventBindInfo& other) const {
    return eventName == other.eventName && act == other.act && notifyCallback == other.notifyCallback &&
           actWithEventType == other.actWithEventType && Target == other.Target;
}

std::size_t EventBindInfo::Hash() const {
    return std::hash<std::string>()(eventName) ^ act.Hash() ^ notifyCallback.Hash() ^ actWithEventType.Hash();
}

std::string EventBindInfo::ToString() const {
    return Format("[绑定事件名：{0}  act：{1}  notifyCallback：{2}  obj：{3}]", eventName, act, notifyCallback, Target);
}

}  // namespace qz
