/*
 * Keeps running components in the world's pass lists and calls OnEnable and OnDisable when the
 * running state changes. A component waits in the start list first, and RunStart then moves it to
 * the per-frame passes it has not declined.
 */
#include "engine/scene/Behaviour.h"

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace qz::engine {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
    type.Field("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SynchronizeEnabled();
}

bool Behaviour::IsActiveAndEnabled() const {
    const GameObject* object = LiveGameObject();
    return enabled_ && stage_ != Stage::Ended && object && object->ActiveInHierarchy();
}

void Behaviour::SynchronizeEnabled() {
    const bool shouldRun = IsAwake() && IsActiveAndEnabled();
    // The new state is stored before the callback runs, so a nested call from inside it compares
    // against the present state.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        JoinPasses();
        Guarded([this] { OnEnable(); });
    } else {
        for (Pass pass : {kStart, kFixedUpdate, kUpdate, kLateUpdate}) Leave(pass);
        Guarded([this] { OnDisable(); });
    }
}

void Behaviour::RunStart() {
    // Declining first keeps Start from running twice, even if it throws or the component is
    // disabled and enabled again.
    Decline(kStart);
    JoinPasses();
    Start();
}

void Behaviour::JoinPasses() {
    for (Pass pass : {kStart, kFixedUpdate, kUpdate, kLateUpdate}) {
        if (declined_[pass]) continue;
        auto& members = World::Get().passes[pass].members;
        places_[pass] = CountOf(members);
        members.push_back(this);
        // The other passes wait for Start.
        if (pass == kStart) return;
    }
}

void Behaviour::Leave(Pass pass) {
    if (places_[pass] < 0) return;
    World::Pass& list = World::Get().passes[pass];
    // The slot is nulled, not erased, because erasing would shift the indices that later members
    // keep in places_.
    list.members[std::exchange(places_[pass], -1)] = nullptr;
    list.hasGaps = true;
}

void Behaviour::Decline(Pass pass) {
    declined_[pass] = true;
    Leave(pass);
}

}  // namespace qz::engine
