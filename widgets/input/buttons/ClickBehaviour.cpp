/*
 * Keeps click callbacks on a component that is added with the first one and destroyed after the
 * last.
 */
#include "widgets/input/buttons/ClickBehaviour.h"

namespace qz {

Ref<ClickBehaviour> ClickBehaviour::FindOn(const engine::GameObject& object) {
    for (const Ref<ClickBehaviour>& behaviour : object.GetComponents<ClickBehaviour>()) {
        if (!behaviour->leaving_) return behaviour;
    }
    return nullptr;
}

// The object must exist here, while unregistering accepts null.
void ClickBehaviour::RegisterEventListener(const Ref<engine::GameObject>& go, EventListenerDeleg callback) {
    const Ref<ClickBehaviour> existing = FindOn(*go);
    (existing ? existing : go->AddComponent<ClickBehaviour>())->_clickCB += std::move(callback);
}

void ClickBehaviour::UnRegisterEventListener(const Ref<engine::GameObject>& go, const EventListenerDeleg& callback) {
    const Ref<ClickBehaviour> behaviour = go ? FindOn(*go) : nullptr;
    if (!behaviour) return;
    behaviour->_clickCB -= callback;
    if (behaviour->_clickCB) return;
    // Marked before the destruction, which takes effect only later. A registration in the same
    // frame then adds a fresh component.
    behaviour->leaving_ = true;
    engine::Destroy(behaviour);
}

}  // namespace qz
