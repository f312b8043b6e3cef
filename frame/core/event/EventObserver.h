#pragma once

#include "frame/core/event/CallbackList.h"
#include "frame/core/event/EventListArgs.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// The listeners of one owner for one event name.
class ListEventCallBack {
public:
    void listen(EventNotifyCallback callback) { _ListCallback.Add(std::move(callback)); }
    void listen(Action callback) { _ListActionCallback.Add(std::move(callback)); }
    bool Remove(const EventNotifyCallback& callback) { return _ListCallback.Remove(callback); }
    bool Remove(const Action& callback) { return _ListActionCallback.Remove(callback); }
    void Clear();
    int Count() const { return _ListCallback.Count() + _ListActionCallback.Count(); }

    /// Those that take the arguments run before the parameterless ones.
    void trigger(const EventListArgs& eventArgs);

    /// The text of each listener's target, in brackets.
    std::string DisplayToString();
    static std::string getLuaDeepName(const Ref<Object>& target) { return target ? target->ToString() : ""; }

private:
    CallbackList<const EventListArgs&> _ListCallback;
    CallbackList<> _ListActionCallback;
};

/// The event centre's record of one owner. It keeps the owner alive, unless that belongs to the scene.
class EventObserver : public Object {
    QZ_TYPE(EventObserver, Object, "QZFrame.EventObserver")

public:
    explicit EventObserver(const Ref<Object>& owner);

    void listen(const std::string& eventName, EventNotifyCallback callback);
    void listen(const std::string& eventName, Action callback);
    /// These remove the first equal listener.
    void Remove(const std::string& eventName, const EventNotifyCallback& callback);
    void Remove(const std::string& eventName, const Action& callback);
    void RemoveEvent(const std::string& eventName);
    /// Removes every listener for good, also from a dispatch that is running.
    void Deactivate();

    void trigger(const std::string& eventName, const EventListArgs& eventArgs);

    bool Active() const { return active_; }
    const Ref<Object>& Owner() const { return owner_; }
    /// A line for each event name.
    std::string DisplayToString() const;

private:
    ListEventCallBack& ListenersOf(const std::string& eventName);
    void RemoveListener(const std::string& eventName, const auto& callback);

    bool active_ = true;
    Ref<Object> owner_;
    std::shared_ptr<Object> keptOwner_;
    OrderedMap<std::string, std::shared_ptr<ListEventCallBack>> _DicEventCallback;
};

}  // namespace qz
