/*
 * Keeps callbacks on a component of the watched object and runs them when that component is
 * destroyed or discarded. Registering returns a handle that holds the listener and the action, so
 * that the callback can be taken off again.
 */
#include "frame/core/component/DestroyListener.h"

#include <algorithm>

namespace qz {

void DestroyListener::ListenerObj::Dispose() {
    if (owner) owner->RemoveDestroyListener(action);
}

DestroyListener::ListenerObj DestroyListener::ListenerDestroy(const Ref<engine::GameObject>& go,
                                                              const Action& callback) {
    // In the midst of the object's destruction, a listener that has had its turn would never run the callback.
    const auto listeners = go->GetComponents<DestroyListener>();
    const auto waiting = std::ranges::find_if(listeners, [](const auto& listener) { return !listener->hasRun_; });
    const Ref<DestroyListener> listener = waiting == listeners.end() ? go->AddComponent<DestroyListener>() : *waiting;
    return {listener, listener->AddDestroyListener(callback)};
}

Action DestroyListener::AddDestroyListener(Action act) {
    onDestroy += act;
    return act;
}

void DestroyListener::ClearDelegateByTargetType(const Type& t) {
    onDestroy.ForEach([&](const Action& callback) {
        if (callback.Target() && t.IsInstance(*callback.Target())) onDestroy -= callback;
    });
}

void DestroyListener::OnDestroy() {
    // Set before the callbacks run, so that one which registers on the same object gets another
    // listener.
    hasRun_ = true;
    // The event is emptied before it is invoked, so a second call finds nothing to run.
    std::exchange(onDestroy, {})();
}

}  // namespace qz
