/*
 * Lets a component ask the engine for its destruction only once, and has the once-only kind remove
 * itself, or its whole object, on start.
 */
#include "client/app/MonoComponent.h"

namespace qz {

void MonoComponent::Destroy(bool immediate) {
    if (std::exchange(destroyRequested_, true)) return;
    immediate ? engine::DestroyImmediate(this) : engine::Destroy(this);
}

void OnceComponent::Describe(TypeBuilder<OnceComponent>& type) {
    type.Field("destroySceneObject", &OnceComponent::destroySceneObject);
}

void OnceComponent::Start() {
    destroySceneObject ? engine::Destroy(GetGameObject()) : Destroy(false);
}

}  // namespace qz
