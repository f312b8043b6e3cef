/*
 * Sends a notification through an object's subtree to the components that are UIBehaviours, and
 * does nothing when the object is missing or inactive.
 */
#include "engine/ui/UIBehaviour.h"

namespace qz::engine {

void UIBehaviour::Broadcast(const SceneElement& from, void (UIBehaviour::*notification)()) {
    const Ref<GameObject>& object = from.GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return;
    object->NotifySubtree([notification](Component& component) {
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(&component)) (behaviour->*notification)();
    });
}

}  // namespace qz::engine
