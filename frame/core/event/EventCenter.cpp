#include "frame/core/event/EventCenter.h"

#include "engine/platform/Console.h"
#include "frame/core/event/EventObserver.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"

namespace qz {

using engine::Console;

EventCenter& EventCenter::instance() {
    static Immortal<std::shared_ptr<EventCenter>> center(New<EventCenter>());
    return **center;
}

void EventCenter::AddListener(const std::string& eventName, auto callback, const Ref<Object>& target) {
    if (eventName.empty()) return Console::Error("EventCenter Listen 参数 eventName 为空!");
    if (!callback) return Console::Error("EventCenter Listen 参数 callback为null!");
    if (!target) return Console::Error("EventCenter Listen 参数 target为null!");
    auto& observer = _DicEventObserver[target];
    if (!observer) observer = New<EventObserver>(target);
    observer->listen(eventName, std::move(callback));
}

void EventCenter::listen(const std::string& eventName, EventNotifyCallback callback, const Ref<Object>& target) {
    AddListener(eventName, std::move(callback), target);
}

void EventCenter::listen(const std::string& eventName, Action callback, const Ref<Object>& target) {
    AddListener(eventName, std::move(callback), target);
}

void EventCenter::trigger(std::string eventName, const EventListArgs& args) {
    const auto observers = _DicEventObserver.Values();
    for (std::size_t i = 0; i < observers.size(); ++i) {
        EventObserver& observer = *observers[i];
        if (!observer.Active()) continue;
        if (!observer.Owner()) {
            RemoveObserver(observer.Owner());
            continue;
        }
        try {
            observer.trigger(eventName, args);
        } catch (const std::exception& error) {
            Log::Error("Error trigger {0} eventName:{1}\nError:{2}\n{3}", i, eventName, ExceptionText(error),
                       ExceptionTrace(error));
        }
    }
}

void EventCenter::RemoveObserver(const Ref<Object>& obj) {
    if (obj.IsNone()) return Console::Error("IgnoreScope 对象为空,请检查传入参数");
    const auto observer = _DicEventObserver.GetOr(obj);
    if (!observer) return;
    _DicEventObserver.Remove(obj);
    observer->Deactivate();
}

void EventCenter::RemoveObserverEvent(const Ref<Object>& obj, const std::string& eventName) {
    if (const auto observer = _DicEventObserver.GetOr(obj)) observer->RemoveEvent(eventName);
}

void EventCenter::RemoveObserverEventAction(const Ref<Object>& obj, const std::string& eventName,
                                            const EventNotifyCallback& callback) {
    if (const auto observer = _DicEventObserver.GetOr(obj)) observer->Remove(eventName, callback);
}

void EventCenter::RemoveObserverEventAction(const Ref<Object>& obj, const std::string& eventName,
                                            const Action& callback) {
    if (const auto observer = _DicEventObserver.GetOr(obj)) observer->Remove(eventName, callback);
}

std::string EventCenter::DisplayToString() {
    const auto observers = instance()._DicEventObserver.Values();
    std::string text = Format("[{0} num:{1}]\n", instance(), observers.size());
    for (std::size_t k = 0; k < observers.size(); ++k) {
        text += Format("{0}) <{1}>\n{2}\n", k, observers[k], observers[k]->DisplayToString());
    }
    return text;
}

}  // namespace qz
