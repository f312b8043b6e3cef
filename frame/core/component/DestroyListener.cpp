#include "frame/core/component/DestroyListener.h"

namespace qz {

void DestroyListener::ListenerObj::Dispose() {
    if (owner) owner->RemoveDestroyListener(action);
}

DestroyListener::ListenerObj DestroyListener::ListenerDestroy(const Ref<engine::GameObject>& go,
                                                              const Action& callback) {
    const Ref<DestroyListener> listener = go->GetOrAddComponent<DestroyListener>();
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
    std::exchange(onDestroy, {})();
}

}  // namespace qz
