/*
 * Takes a component through its stages: Awake once its object is active, then a single end.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace qz::engine {

const std::string& Component::Name() const {
    return GetGameObject() ? GetGameObject()->Name() : EngineObject::Name();
}

void Component::SetName(std::string name) {
    GetGameObject()->SetName(std::move(name));
}

void Component::Synchronize() {
    if (stage_ == Stage::New && GetGameObject() && GetGameObject()->ActiveInHierarchy()) {
        stage_ = Stage::Waking;
        if (!Guarded([this] { Awake(); })) OnAwakeFailed();
        // Awake may have ended the component; advancing regardless would overwrite Ended.
        if (stage_ == Stage::Waking) stage_ = Stage::Awake;
    }
    SynchronizeEnabled();
}

bool Component::End() {
    // Setting Ended first makes a nested End return false, and makes SynchronizeEnabled see a
    // component that should stop, so OnDisable comes before OnDestroy.
    const Stage reached = std::exchange(stage_, Stage::Ended);
    if (reached == Stage::Ended) return false;
    SynchronizeEnabled();
    Guarded([&] { reached == Stage::New ? OnDiscard() : OnDestroy(); });
    StopOwnRoutines();
    return true;
}

void Component::DestroyNow() {
    if (!End()) return;
    MarkDestroyed();
    World::Get().untidy.push_back(GetGameObject());
}

}  // namespace qz::engine
