/*
 * Keeps the scene's per-frame bookkeeping: which behaviours get which callback, and when destroyed
 * things leave memory. Each pass walks a list that callbacks may change while it runs, so
 * behaviours that leave are nulled and the gaps are closed afterwards. EndFrame first destroys
 * what is due, then releases the memory in rounds until nothing is left over.
 */
#include "engine/scene/World.h"

#include "engine/platform/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "runtime/Immortal.h"

namespace qz::engine {

World& World::Get() {
    static Immortal<World> world;
    return *world;
}

template <Behaviour::Pass pass, void (Behaviour::*callback)()>
void World::Run() {
    auto& members = passes[pass].members;
    // Who joins during the walk waits for the next one.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Behaviour* behaviour = members[i]) Guarded([behaviour] { (behaviour->*callback)(); });
    }
    if (!std::exchange(passes[pass].hasGaps, false)) return;
    std::erase(members, nullptr);
    // Closing gaps shifts the members, so each one's stored place must be renumbered to match its
    // index.
    for (int place = 0; Behaviour * behaviour : members) behaviour->places_[pass] = place++;
}

// A start may bring in further behaviours, which are started in the same call; it returns only
// once the list is empty.
void World::RunStarts() {
    while (!passes[Behaviour::kStart].members.empty()) Run<Behaviour::kStart, &Behaviour::RunStart>();
}

void World::RunFixedUpdates() {
    Run<Behaviour::kFixedUpdate, &Behaviour::FixedUpdate>();
}

void World::RunUpdates() {
    Run<Behaviour::kUpdate, &Behaviour::Update>();
}

void World::RunLateUpdates() {
    Run<Behaviour::kLateUpdate, &Behaviour::LateUpdate>();
}

void World::DestroyDue() {
    // By index: a destruction callback may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // The entry is emptied before the destruction runs, because a callback may grow the list
        // and move its entries. Emptied entries are dropped below.
        if (doomed[i].time <= Time::Scaled())
            Guarded([&] { DestroyImmediate(std::exchange(doomed[i].object, nullptr)); });
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void World::EndFrame() {
    DestroyDue();
    // A destructor may destroy further objects.
    while (!remains.empty() || !untidy.empty()) {
        // Taking the list out first lets destructors append to a fresh one, which the next round
        // frees.
        const auto freed = std::exchange(remains, {});
        for (const Ref<GameObject>& object : std::exchange(untidy, {})) {
            if (!object) continue;
            for (const auto& slot : object->components_) {
                if (slot.component->IsDestroyed()) remains.push_back(slot.component);
            }
            std::erase_if(object->components_, [](const auto& slot) { return slot.component->IsDestroyed(); });
        }
    }
}

}  // namespace qz::engine
