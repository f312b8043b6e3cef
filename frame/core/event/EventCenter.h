#pragma once

#include "frame/core/event/EventListArgs.h"
#include "runtime/OrderedMap.h"

namespace qz {

class EventObserver;

/// The process-wide publish-and-subscribe bus. Listeners are registered under an owner, which the bus keeps alive
/// until it is removed; an owner that belongs to the scene is dropped once it is destroyed. Main thread only.
class EventCenter : public Object {
    QZ_TYPE(EventCenter, Object, "QZFrame.EventCenter")

public:
    static EventCenter& instance();

    /// A missing name, callback or owner is refused with an error on the platform log.
    void listen(const std::string& eventName, EventNotifyCallback callback, const Ref<Object>& target);
    void listen(const std::string& eventName, Action callback, const Ref<Object>& target);

    /// Calls the owners in the order of their first registration, except that a new owner takes the most recently
    /// freed place. A listener that throws is logged, and only its owner's other listeners are skipped.
    void trigger(std::string eventName, const EventListArgs& args);
    template <class... Args>
    void trigger(std::string eventName, const Args&... args) {
        trigger(std::move(eventName), EventListArgs::NewInstance({Value::Of(args)...}));
    }
    template <class... Args>
    static void Trigger(std::string eventName, const Args&... args) {
        instance().trigger(std::move(eventName), args...);
    }

    bool ExistObserver(const Ref<Object>& obj) const { return obj && _DicEventObserver.Contains(obj); }
    /// The owners that have listeners.
    int ObserverCount() const { return _DicEventObserver.Count(); }
    void RemoveObserver(const Ref<Object>& obj);
    void RemoveObserverEvent(const Ref<Object>& obj, const std::string& eventName);
    /// These remove one registration; the owner keeps its place.
    void RemoveObserverEventAction(const Ref<Object>& obj, const std::string& eventName,
                                   const EventNotifyCallback& callback);
    void RemoveObserverEventAction(const Ref<Object>& obj, const std::string& eventName, const Action& callback);
    /// A dispatch that is running still reaches the owners that it began with.
    void ClearAllObserver() { _DicEventObserver.Clear(); }

    /// The owners with their event names and listeners, for debugging.
    static std::string DisplayToString();

private:
    void AddListener(const std::string& eventName, auto callback, const Ref<Object>& target);

    OrderedMap<Ref<Object>, std::shared_ptr<EventObserver>> _DicEventObserver;
};

/// How a T names its event and travels in it. Game-server messages have theirs in frame/net/game/MessageType.h.
template <class T>
struct TypedEvent;

template <detail::Referable T>
struct TypedEvent<T> {
    static std::string Name() { return TypeOf<T>().FullName(); }
    static Value Pack(const std::shared_ptr<T>& obj) { return obj; }
    static std::shared_ptr<T> Unpack(const Value& argument) { return argument.As<std::shared_ptr<T>>(); }
};

/// Events that are named after the full name of a type, and carry one value of it.
class EventCenterExtension {
public:
    /// The callback gets the event's first argument; one of another type fails inside the dispatch.
    template <class T>
    static void listen(EventCenter& eventCenter, const std::string& eventName,
                       Delegate<void(std::shared_ptr<T>)> action, const Ref<Object>& target) {
        EventNotifyCallback listener;
        if (action) listener = [action](const EventListArgs& args) { action(TypedEvent<T>::Unpack(args[0])); };
        eventCenter.listen(eventName, std::move(listener), target);
    }
    template <class T>
    static void listen(EventCenter& eventCenter, Delegate<void(std::shared_ptr<T>)> action, const Ref<Object>& target) {
        listen<T>(eventCenter, TypedEvent<T>::Name(), std::move(action), target);
    }

    template <class T>
    static void trigger(EventCenter& eventCenter, const std::shared_ptr<T>& obj) {
        eventCenter.trigger(TypedEvent<T>::Name(), TypedEvent<T>::Pack(obj));
    }
    static void trigger(EventCenter& eventCenter, const Type& type, const Value& obj) {
        eventCenter.trigger(type.FullName(), obj);
    }
    /// For a MessageType and its message, as the connection's message event gives them.
    template <class Kind>
    static void trigger(EventCenter& eventCenter, const Kind& type, const typename Kind::Instance& obj) {
        eventCenter.trigger(type.FullName(), obj);
    }
};

}  // namespace qz
