/*
 * Keeps callbacks in the order they were added and runs them with the listener's object and the
 * event.
 */
#include "widgets/input/pointer/PointerEventListener.h"

#include <algorithm>

namespace qz {

void PointerEventListener::AddEventCBFunc(EventListenerDeleg callback) {
    if (callback) _eventFuncs.push_back(std::move(callback));
}

void PointerEventListener::RemoveEventCBFunc(const EventListenerDeleg& callback) {
    if (const auto found = std::ranges::find(_eventFuncs, callback); found != _eventFuncs.end()) {
        _eventFuncs.erase(found);
    }
    // Also reached when the callback was not found, so a removal from an empty list destroys the
    // component too.
    if (_eventFuncs.empty()) engine::DestroyImmediate(this);
}

void PointerEventListener::NotifyEventCBFunc(engine::BaseEventData& eventData) {
    const Ref<engine::GameObject> object = GetGameObject();
    for (std::size_t i = 0; i < _eventFuncs.size(); ++i) _eventFuncs[i](object, eventData);
}

}  // namespace qz
