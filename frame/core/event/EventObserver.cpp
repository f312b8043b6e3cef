#include "frame/core/event/EventObserver.h"

namespace qz {

void ListEventCallBack::Clear() {
    _ListCallback.Clear();
    _ListActionCallback.Clear();
}

void ListEventCallBack::trigger(const EventListArgs& eventArgs) {
    _ListCallback(eventArgs);
    _ListActionCallback();
}

std::string ListEventCallBack::DisplayToString() {
    std::string text;
    const auto describe = [&](const DelegateBase& listener) { text += "[" + getLuaDeepName(listener.Target()) + "]"; };
    _ListCallback.ForEach(describe);
    _ListActionCallback.ForEach(describe);
    return text;
}

EventObserver::EventObserver(const Ref<Object>& owner)
    : owner_(owner), keptOwner_(owner->IsHeldWeakly() ? nullptr : owner.Lock()) {}

void EventObserver::listen(const std::string& eventName, EventNotifyCallback callback) {
    ListenersOf(eventName).listen(std::move(callback));
}

void EventObserver::listen(const std::string& eventName, Action callback) {
    ListenersOf(eventName).listen(std::move(callback));
}

ListEventCallBack& EventObserver::ListenersOf(const std::string& eventName) {
    auto& listeners = _DicEventCallback[eventName];
    if (!listeners) listeners = std::make_shared<ListEventCallBack>();
    return *listeners;
}

void EventObserver::RemoveListener(const std::string& eventName, const auto& callback) {
    const auto listeners = _DicEventCallback.GetOr(eventName);
    if (listeners && listeners->Remove(callback) && listeners->Count() == 0) _DicEventCallback.Remove(eventName);
}

void EventObserver::Remove(const std::string& eventName, const EventNotifyCallback& callback) {
    RemoveListener(eventName, callback);
}

void EventObserver::Remove(const std::string& eventName, const Action& callback) {
    RemoveListener(eventName, callback);
}

void EventObserver::RemoveEvent(const std::string& eventName) {
    const auto listeners = _DicEventCallback.GetOr(eventName);
    if (!listeners) return;
    _DicEventCallback.Remove(eventName);
    listeners->Clear();
}

void EventObserver::Deactivate() {
    active_ = false;
    for (const std::string& eventName : _DicEventCallback.Keys()) RemoveEvent(eventName);
}

void EventObserver::trigger(const std::string& eventName, const EventListArgs& eventArgs) {
    if (const auto listeners = _DicEventCallback.GetOr(eventName)) listeners->trigger(eventArgs);
}

std::string EventObserver::DisplayToString() const {
    std::string text;
    for (const auto& [name, listeners] : _DicEventCallback) text += name + " = " + listeners->DisplayToString() + "\n";
    return text;
}

}  // namespace qz
